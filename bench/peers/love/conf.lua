-- The peer engine's window: hidden-size 1024 x 768, no vsync, no modules the runs do not use.
function love.conf(t)
  t.identity = "karvo-bench-peer"
  t.window.title = "karvo-bench peer"
  t.window.width = 1024
  t.window.height = 768
  t.window.vsync = 0
  t.window.resizable = false
  t.modules.audio = false
  t.modules.sound = false
  t.modules.joystick = false
  t.modules.physics = false
  t.modules.video = false
  t.modules.touch = false
end
