-- The peer side of karvo-bench, drawn the way a LOVE game draws sprites (love.graphics.draw with
-- automatic batching), into a 1024 x 768 canvas that is then shown in the window, as ours is.
--
--   love bench/peers/love sprites PICTURE_DIR FRAMES SCALE
--   love bench/peers/love replay  PICTURE_DIR QUADS_FILE FRAMES   (one frame, or several)
--
-- Prints one line "peer-result frames=N seconds=S draw_calls=D" and quits. The timed loop ends
-- with a one-pixel read-back, so every frame's rasterizing is inside the time.

local args = {}
local mode, pictureDir

-- Pictures by name, one Image per filter (LOVE filters per image, the game per draw).
local images = {}
local function image(name, filter)
  local entry = images[name]
  if not entry then
    -- LOVE's own file functions see only its sandbox; the pictures come through plain io.
    local file = assert(io.open(pictureDir .. "/" .. name .. ".png", "rb"))
    local bytes = file:read("*a")
    file:close()
    local data = love.image.newImageData(love.filesystem.newFileData(bytes, name .. ".png"))
    entry = {love.graphics.newImage(data), love.graphics.newImage(data)}
    entry[1]:setFilter("nearest", "nearest")
    entry[2]:setFilter("linear", "linear")
    images[name] = entry
  end
  return entry[filter == "linear" and 2 or 1]
end

-- The game's blend modes as LOVE names them (colour/alpha factors as close as LOVE has them).
local blendModes = {
  [0] = {"alpha", "alphamultiply"},
  [1] = {"add", "premultiplied"},
  [2] = {"add", "alphamultiply"},
  [5] = {"multiply", "premultiplied"},
}
local function setBlend(mode)
  local b = blendModes[mode] or blendModes[0]
  love.graphics.setBlendMode(b[1], b[2])
end

------------------------------------------------------------------------------------------------
-- The sprite scene, sprite for sprite as bench/SpriteScene.cpp draws it.
local SPRITES, SWITCH_EVERY = 2000, 200
local spriteScale = 1
local function drawSprites(frame)
  for i = 0, SPRITES - 1 do
    local group = math.floor(i / SWITCH_EVERY)
    if i % SWITCH_EVERY == 0 then setBlend(group % 2 == 0 and 0 or 2) end
    local img = image("BenchSprite" .. (math.floor(i / 50) % 4), group % 2 == 1 and "linear" or "nearest")
    local x = (i * 53 + frame * 3) % 1000
    local y = (i * 31 + math.floor(i / 40) * 7 + frame) % 740
    local angle = math.rad((i * 17 + frame * 2) % 360)
    love.graphics.setColor((128 + (i * 5) % 128) / 255, (128 + (i * 11) % 128) / 255,
                           (128 + (i * 3) % 128) / 255, (160 + i % 96) / 255)
    -- The game's quad runs from half a pixel before the position to the tile's far edge, turned
    -- about the tile's centre.
    local s = spriteScale * 32.5 / 32
    love.graphics.draw(img, x + 16, y + 16, angle, s, s, 16.5 * 32 / 32.5, 16.5 * 32 / 32.5)
  end
end

------------------------------------------------------------------------------------------------
-- A quad dump replayed: each quad becomes one draw of its source rectangle with the affine map
-- that puts it on its four corners (the corners of a game quad always form a parallelogram).
-- Corner colours are taken from the first corner: gradients cost LOVE a mesh, and cost is what
-- is compared here. A dump of several frames (a line "frame" between two) is replayed a frame
-- at a time, round and round.
local replayFrames = {{}}
local function loadQuads(file)
  local quadCache = {}
  local replay = replayFrames[1]
  for line in io.lines(file) do
    local f = {}
    for word in line:gmatch("%S+") do f[#f + 1] = word end
    if f[1] == "frame" and #f == 1 then
      replay = {}
      replayFrames[#replayFrames + 1] = replay
    elseif #f >= 31 and f[32] ~= "skipped" and f[1] ~= "-" then
      local name = f[1]
      local l, t, r, b = tonumber(f[2]), tonumber(f[3]), tonumber(f[4]), tonumber(f[5])
      local c = {}
      for k = 0, 3 do
        local o = 6 + k * 6
        c[k] = {x = tonumber(f[o]), y = tonumber(f[o + 1]), r = tonumber(f[o + 2]), g = tonumber(f[o + 3]),
                b = tonumber(f[o + 4]), a = tonumber(f[o + 5])}
      end
      local blend, filter = tonumber(f[30]), f[31]
      local img = image(name, filter)
      local w, h = r - l, b - t
      if w > 0 and h > 0 then
        local key = name .. ":" .. l .. ":" .. t .. ":" .. w .. ":" .. h
        local quad = quadCache[key]
        if not quad then
          quad = love.graphics.newQuad(l, t, w, h, img:getDimensions())
          quadCache[key] = quad
        end
        local e1x, e1y = c[1].x - c[0].x, c[1].y - c[0].y
        local e2x, e2y = c[3].x - c[0].x, c[3].y - c[0].y
        local angle = math.atan2(e1y, e1x)
        local sx = math.sqrt(e1x * e1x + e1y * e1y) / w
        local cs, sn = math.cos(-angle), math.sin(-angle)
        local px, py = cs * e2x - sn * e2y, sn * e2x + cs * e2y
        local sy = py / h
        local kx = sx ~= 0 and px / (sx * h) or 0
        replay[#replay + 1] = {img = img, quad = quad, x = c[0].x + 0.5, y = c[0].y + 0.5, angle = angle,
                               sx = sx, sy = sy, kx = kx, blend = blend, r = c[0].r / 255, g = c[0].g / 255,
                               b = c[0].b / 255, a = c[0].a / 255}
      end
    end
  end
end

local function drawReplay(n)
  local replay = replayFrames[n % #replayFrames + 1]
  local blend = -1
  for i = 1, #replay do
    local q = replay[i]
    if q.blend ~= blend then
      setBlend(q.blend)
      blend = q.blend
    end
    love.graphics.setColor(q.r, q.g, q.b, q.a)
    love.graphics.draw(q.img, q.quad, q.x, q.y, q.angle, q.sx, q.sy, 0, 0, q.kx, 0)
  end
end

------------------------------------------------------------------------------------------------
-- An error ends the run with a message instead of LOVE's error screen, which waits for a click.
function love.errorhandler(message)
  io.stderr:write("peer error: " .. tostring(message) .. "\n" .. debug.traceback() .. "\n")
  os.exit(1)
end

function love.run()
  args = arg
  -- arg[1] is the game folder; the run's own arguments follow.
  mode, pictureDir = args[2], args[3]
  local frames
  local draw
  if mode == "sprites" then
    frames = tonumber(args[4]) or 300
    spriteScale = tonumber(args[5]) or 1
    draw = drawSprites
  elseif mode == "replay" then
    loadQuads(args[4])
    frames = tonumber(args[5]) or 300
    draw = drawReplay
  else
    io.stderr:write("usage: love PEER_DIR sprites DIR FRAMES SCALE | replay DIR QUADS FRAMES\n")
    return function() return 1 end
  end

  local canvas = love.graphics.newCanvas(1024, 768)
  local calls = 0
  local function frame(n)
    love.graphics.setCanvas(canvas)
    love.graphics.clear(40 / 255, 30 / 255, 60 / 255, 1)
    draw(n)
    love.graphics.setCanvas()
    love.graphics.setBlendMode("replace", "premultiplied")
    love.graphics.setColor(1, 1, 1, 1)
    love.graphics.draw(canvas, 0, 0)
    calls = love.graphics.getStats().drawcalls
    love.graphics.present()
  end

  local warmup = 20
  for n = 0, warmup - 1 do frame(n) end
  canvas:newImageData(1, 1, 0, 0, 1, 1)
  local start = love.timer.getTime()
  for n = 0, frames - 1 do
    love.event.pump()
    frame(warmup + n)
  end
  canvas:newImageData(1, 1, 0, 0, 1, 1)
  local seconds = love.timer.getTime() - start
  print(string.format("peer-result frames=%d seconds=%.6f draw_calls=%d", frames, seconds, calls))
  io.stdout:flush()
  return function() return 0 end
end
