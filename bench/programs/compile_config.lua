-- The 1,000-line configuration-style script of the compile benchmark, in
-- Lua: built here, then only its compile (load, which does not run it) is timed.
local lines = {}
for i = 0, 999 do
  local n = tostring(i)
  local k = i % 8
  if k == 0 then lines[#lines + 1] = "GameController.Instance.SpeedFactor" .. n .. " = 1.25"
  elseif k == 1 then lines[#lines + 1] = "reward" .. n .. " = math.max(10, level * 3 + 2)"
  elseif k == 2 then lines[#lines + 1] = "if level > " .. n .. " then UIController.Instance:ShowLocMessage(\"key_" .. n .. "\", \"\", \"\", nil) end"
  elseif k == 3 then lines[#lines + 1] = "WorldBuilder.Instance.Chunks[" .. n .. "].Enabled = not WorldBuilder.Instance.Chunks[" .. n .. "].Enabled"
  elseif k == 4 then lines[#lines + 1] = "list" .. n .. " = { 1, 2, 3 }"
  elseif k == 5 then lines[#lines + 1] = "function Twice" .. n .. "(x) return x * 2 end"
  elseif k == 6 then lines[#lines + 1] = "Player.Body.Arm.Scale = Vector3.new(1, 2, 3)"
  else lines[#lines + 1] = "for _, item in ipairs(list" .. tostring(i - 3) .. ") do total = total + item end" end
end
local text = table.concat(lines, "\n")
local rounds = 20
local t0 = os.clock()
for _ = 1, rounds do assert(load(text)) end
io.write((os.clock() - t0) / rounds, "\n")
