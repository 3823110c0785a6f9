local t0 = os.clock()
local list = {}
for i = 0, 999999 do list[#list + 1] = i end
local sum = 0
for _, v in ipairs(list) do sum = sum + v end
io.write(os.clock() - t0, "\n")
