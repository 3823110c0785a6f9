-- 1,000 lines of «if» statements in Lua: only their compile is timed.
local lines = {}
for i = 0, 999 do
  local n = tostring(i)
  lines[#lines + 1] = "if level > " .. n .. " then a = " .. n .. " end"
end
local text = table.concat(lines, "\n")
local rounds = 20
local t0 = os.clock()
for _ = 1, rounds do assert(load(text)) end
io.write((os.clock() - t0) / rounds, "\n")
