local t0 = os.clock()
local x = 0
for i = 0, 9999999 do x = x + i * 2 - 1 end
io.write(os.clock() - t0, "\n")
