#!/usr/bin/env tarnwick-run
local x, y = getMousePos()
mouseMove(x + 10, y)
