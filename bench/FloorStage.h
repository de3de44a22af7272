#pragma once
// A busy boutique floor for the benchmarks: the whole game (the main form, the real pictures of
// the program folder) started straight into a level with every station bought at its best
// level and every hand hired, twenty customers in, some seated and being served, the manager and
// the staff on their rounds, and the day clock held so the day never ends. Drawn by the real
// renderer, or on the null surface.
#include <filesystem>
#include <memory>
#include <string>

#include "floor/MainGameScene.h"
#include "render/NullGraphicsDevice.h"

namespace karvo {
class TFormMain;
class TSdlGameWindow;
class TGameStartup;
class IClock;
}  // namespace karvo

namespace karvo::bench {

class FloorStage {
 public:
  // Throws std::runtime_error when the game cannot start (no program folder, no GL window).
  // City 0 stays in the front end, which loads the main set as it ticks. Not busy: the level
  // as a new game plays it, the day clock running, for the bot.
  FloorStage(bool gl, int city = 1, int level = 3, bool busy = true, uint64_t seed = 1);
  ~FloorStage();

  // One game tick: input, update and draw, like the game's frame timer.
  void Tick();
  // Keeps the floor busy: empty customer slots fill again, waiting customers get seated and
  // served now and then (as a quick player would).
  void KeepBusy();
  // Only the refilling half of KeepBusy, for the windows over the floor: the player's clicks go
  // to the window there, not to the floor.
  void KeepFilled();
  // A flower order opens the game's own flower window instead of being made at once.
  bool OpenFlowerOrders = false;
  // The same for vase or accessories orders (mgVase, mgAccessories; mgNone for neither).
  TMainGameMiniGame OpenOrdersOf = mgNone;
  int ActiveCustomers() const;

  TFormMain& Form() { return *form_; }
  const std::string& ProgramFolder() const { return programFolder_; }

 private:
  struct Clock;
  std::string programFolder_;
  std::filesystem::path saveFolder_;
  std::unique_ptr<TGameStartup> startup_;
  std::unique_ptr<TSdlGameWindow> window_;
  NullGraphicsDevice null_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<TFormMain> form_;
  int64_t ticks_ = 0;
  int nextServed_ = 1;
  bool miniGamePending_ = false;
};

}  // namespace karvo::bench
