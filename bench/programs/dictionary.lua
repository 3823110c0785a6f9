local t0 = os.clock()
local d = {}
for i = 0, 199999 do d[i] = i * 2 end
local sum = 0
for i = 0, 199999 do sum = sum + d[i] end
io.write(os.clock() - t0, "\n")
