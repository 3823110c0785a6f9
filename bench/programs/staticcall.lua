local t0 = os.clock()
local s = 0
for i = 0, 999999 do s = s + math.abs(i - 500000) end
io.write(os.clock() - t0, "\n")
