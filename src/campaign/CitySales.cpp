// The city map's business: the components of the boutiques, their shoppers and building sites,
// the counters and the banner, the traffic and the decoration, and how they answer each other.
#include "campaign/CitySales.h"

#include <algorithm>

#include "audio/SFXPlayer.h"
#include "campaign/BoutiqueShoppers.h"
#include "campaign/Boutiques.h"
#include "campaign/BusinessRunningText.h"
#include "campaign/CityDecoration.h"
#include "campaign/CityTraffic.h"
#include "campaign/ConstructionBuild.h"
#include "common/Random.h"

namespace karvo {

// The parts never call each other. The constructor joins them with callbacks that capture the
// owning TCitySales and reach its parts through Impl_, so the owner must stay at one address while
// they live; its deleted copy operations see to that.
struct TCitySales::TImpl {
  explicit TImpl(const TCitySalesDeps& deps) : Deps(deps) {}

  TCitySalesDeps Deps;
  int City = 1;
  TBoutiques Boutiques;
  // Each element is built with its own slot number and sits at index slot - 1. ShoppersOf and
  // Boutiques() rely on that order.
  std::array<TBoutiqueShoppers, kBoutiqueSlots> Shoppers{TBoutiqueShoppers(1), TBoutiqueShoppers(2),
                                                         TBoutiqueShoppers(3), TBoutiqueShoppers(4),
                                                         TBoutiqueShoppers(5)};
  TBoutiqueCashPoppers Cash;
  std::array<TConstructionBuild, 3> Builds;  // slots 3..5
  TBusinessRunningText Banner;
  TCityTraffic Traffic;
  TCityClouds Clouds;
  TCityZeppelin Zeppelin;
  TCityEffects Effects;
  TCityFireworks Fireworks;

  // A slot outside 1..5 is pulled to the nearer end instead of indexing past the array: 0 gives
  // the shoppers of slot 1, 9 those of slot 5.
  TBoutiqueShoppers& ShoppersOf(int slot) {
    return Shoppers[static_cast<size_t>(std::clamp(slot, 1, 5) - 1)];
  }
  void Play(std::string_view id) {
    if (Deps.Sounds) Deps.Sounds->Play(id);
  }
  bool AllWavesDone() const {
    return std::all_of(Shoppers.begin(), Shoppers.end(),
                       [](const TBoutiqueShoppers& s) { return s.WaveDone(); });
  }
};

TCitySales::TCitySales(const TCitySalesDeps& deps) : Impl_(new TImpl(deps)) {
  TImpl& m = *Impl_;
  TOmegaImageList* images = deps.Images;

  m.Boutiques.OmgImgList = images;
  m.Boutiques.Sounds = deps.Sounds;
  m.Boutiques.GlobGameText = deps.Font;
  m.Boutiques.HandPointer = deps.HandPointer;
  // StartBuilding moves the boutique, its site and the banner's flag together, so a purchase goes
  // through it and not straight to the boutique.
  m.Boutiques.OnJasmineBoutiqueBuyable = [this](int slot) { StartBuilding(slot); };

  for (TBoutiqueShoppers& s : m.Shoppers) {
    s.OmgImgList = images;
    s.CityBusinessSpeedFactor = 3;
    s.AddCarShopperInterval = 3000;
    s.OnOneBuy = [this](int slot, int amount, int kind) {
      TImpl& i = *Impl_;
      i.Boutiques.Counter(slot).AddValue(amount, jsScoreCount);
      i.Cash.Pop(slot, kind);
      i.Play("saleoccurs");
      if (OnSales) OnSales(SideOfSlot(slot), amount);
    };
    // The rest of a wave arrives as one sum. It moves the counter and the rivalry like single
    // purchases do, but without a pop-up or a sound.
    s.OnDirectFinalize = [this](int slot, int sum) {
      Impl_->Boutiques.Counter(slot).AddValue(sum, jsScoreCount);
      if (OnSales) OnSales(SideOfSlot(slot), sum);
    };
    // Each slot reports only its own wave, so the banner stops with the last of the five and runs
    // on while another still has shoppers to come.
    s.OnAllShoppersDone = [this](int) {
      if (Impl_->AllWavesDone()) Impl_->Banner.Stop();
    };
    // First half of a round trip: a slot asks for a car here, and once that car stands at the door
    // the traffic asks back through OnCarDropping. If SendCar finds no car to send, the request is
    // simply dropped.
    s.OnCarDropRequest = [this](int slot) { Impl_->Traffic.SendCar(slot); };
  }
  m.Traffic.OmgImgList = images;
  m.Traffic.OnCarDropping = [this](int slot, bool& full) {
    // AddCarShoppers returning false means none could be taken. That is reported as full, and the
    // car drives on without waiting out its stop.
    full = !Impl_->ShoppersOf(slot).AddCarShoppers();
  };

  m.Cash.OmgImgList = images;
  m.Cash.GlobGameText = deps.Font;

  for (int slot = 3; slot <= 5; ++slot) {
    TConstructionBuild& b = m.Builds[static_cast<size_t>(slot - 3)];
    b.Tag = slot;
    b.OmgImgList = images;
    b.Sounds = deps.Sounds;
    // The site carries its slot in Tag. The boutique is finished before its first wave starts, and
    // only slot 5 raises OnLastBoutiqueBuilt; slots 3 and 4 just open for business.
    b.OnDone = [this](TConstructionBuild& build) {
      TImpl& i = *Impl_;
      const int s = build.Tag;
      i.Boutiques.FinishBuilding(s);
      i.ShoppersOf(s).StartWave();
      i.Banner.Start();
      i.Play("shopfinished");
      if (s == 5 && OnLastBoutiqueBuilt) OnLastBoutiqueBuilt();
    };
  }

  m.Banner.OmgImgList = images;
  m.Banner.Sounds = deps.Sounds;
  m.Banner.OnStart = [this] { Impl_->Banner.IsSalesRunningOrBuilding = true; };
  // The waves can end while a site is still rising. The flag then stays true and OnBusinessStopped
  // is held back; the finished site starts a new wave and the banner again, and the event follows
  // when that wave ends.
  m.Banner.OnStop = [this] {
    TImpl& i = *Impl_;
    i.Banner.IsSalesRunningOrBuilding = i.Boutiques.AnyBuilding();
    if (!i.Banner.IsSalesRunningOrBuilding && OnBusinessStopped) OnBusinessStopped();
  };

  m.Clouds.OmgImgList = images;
  m.Zeppelin.OmgImgList = images;
  m.Effects.OmgImgList = images;
  m.Fireworks.OmgImgList = images;
  // This comes last because SetCity looks up each building site by the Tag given above.
  SetCity(1);
  ResetForVisit();
}

TCitySales::~TCitySales() { delete Impl_; }

void TCitySales::BindPictures() { Impl_->Boutiques.BindPictures(); }

// Waves, pop-ups, cars and sites belong to the city being left, so they are dropped here. The
// banner is not touched; ResetForVisit clears it.
void TCitySales::SetCity(int city) {
  TImpl& m = *Impl_;
  m.City = std::clamp(city, 1, 6);
  m.Boutiques.SetCity(m.City);
  for (TBoutiqueShoppers& s : m.Shoppers) {
    s.CityIdx = m.City;
    s.ResetWave();
  }
  m.Cash.CityIdx = m.City;
  m.Cash.Reset();
  m.Traffic.SetCity(m.City);
  m.Effects.SetCity(m.City);
  for (TConstructionBuild& b : m.Builds) {
    b.Stop();
    const TSalesPoint site = ConstructionSite(m.City, b.Tag);
    b.SetSite(site.X, site.Y);
  }
}

int TCitySales::City() const { return Impl_->City; }

void TCitySales::ResetAll() {
  Impl_->Boutiques.ResetAll();
  for (TConstructionBuild& b : Impl_->Builds) b.Stop();
}

void TCitySales::TakeOpenFlags(const TProgressRec& rec) { Impl_->Boutiques.TakeOpenFlags(rec); }
void TCitySales::CopyOpenFlags(TProgressRec& rec) const { Impl_->Boutiques.CopyOpenFlags(rec); }

void TCitySales::ResetForVisit() {
  TImpl& m = *Impl_;
  for (TBoutiqueShoppers& s : m.Shoppers) s.ResetWave();
  m.Cash.Reset();
  m.Traffic.Reset();
  m.Boutiques.ResetCounters();
  m.Boutiques.ResetView();
  m.Banner.Reset();
  // Set after the banner's Reset, so that a boutique still being built keeps the flag true.
  m.Banner.IsSalesRunningOrBuilding = m.Boutiques.AnyBuilding();
  for (TConstructionBuild& b : m.Builds) {
    const TSalesPoint site = ConstructionSite(m.City, b.Tag);
    b.SetSite(site.X, site.Y);
    if (!m.Boutiques.IsBuilding(b.Tag)) b.Stop();
  }
  m.Clouds.Reset();
  // True on about one visit in three.
  m.Zeppelin.Reset(Random(3) == 0);
  m.Effects.Reset();
  m.Fireworks.Stop();
}

void TCitySales::OfferMoney(int64_t shownMoney) { Impl_->Boutiques.OfferMoney(shownMoney); }

void TCitySales::StartSales() {
  TImpl& m = *Impl_;
  // A slot being built is passed over because its wave starts when its site is done, in OnDone or
  // in FinishAllNow.
  for (int s = 1; s <= kBoutiqueSlots; ++s)
    if (m.Boutiques.IsOpen(s) && !m.Boutiques.IsBuilding(s)) m.ShoppersOf(s).StartWave();
  m.Banner.Start();
}

void TCitySales::StartBuilding(int slot) {
  TImpl& m = *Impl_;
  // A slot that is already open or rising is ignored, so repeated calls neither restart a site nor
  // reopen a boutique.
  if (slot < 3 || slot > 5 || m.Boutiques.IsBuilding(slot) || m.Boutiques.IsOpen(slot)) return;
  m.Boutiques.StartBuilding(slot);
  m.Builds[static_cast<size_t>(slot - 3)].Start();
  m.Banner.IsSalesRunningOrBuilding = true;
}

void TCitySales::StartRivalBuilding() { StartBuilding(4); }

// The order matters. Sites are stopped and their boutiques settled first, each getting a wave, so
// that FinishWaveNow below also pays out the waves of boutiques that were still rising. The
// counters are snapped once those sums are in.
void TCitySales::FinishAllNow() {
  TImpl& m = *Impl_;
  for (TConstructionBuild& b : m.Builds) b.Stop();
  bool lastBuilt = false;
  for (int s = 3; s <= 5; ++s) {
    if (!m.Boutiques.IsBuilding(s)) continue;
    m.Boutiques.CancelBuilding(s);  // it stays open
    m.ShoppersOf(s).StartWave();
    m.Banner.Start();
    lastBuilt = lastBuilt || s == 5;
  }
  // The player's last boutique stands now, as surely as if its site had finished.
  if (lastBuilt && OnLastBoutiqueBuilt) OnLastBoutiqueBuilt();
  for (TBoutiqueShoppers& s : m.Shoppers) s.FinishWaveNow();
  m.Boutiques.SnapCounters();
  if (m.AllWavesDone()) m.Banner.Stop();
}

bool TCitySales::SalesRunningOrBuilding() const {
  const TImpl& m = *Impl_;
  return m.Boutiques.AnyBuilding() || !m.AllWavesDone();
}

bool TCitySales::AnyBuilding() const { return Impl_->Boutiques.AnyBuilding(); }
bool TCitySales::IsOpen(int slot) const { return Impl_->Boutiques.IsOpen(slot); }
bool TCitySales::IsBuilding(int slot) const { return Impl_->Boutiques.IsBuilding(slot); }
bool TCitySales::AllBuyablesOpen() const { return Impl_->Boutiques.AllBuyablesOpen(); }
void TCitySales::ShowFirstVisitHint() { Impl_->Boutiques.ShowFirstVisitHint(); }
void TCitySales::ClearHighlights() { Impl_->Boutiques.ClearHighlights(); }
void TCitySales::MouseMove(int x, int y) { Impl_->Boutiques.MouseMove(x, y); }
void TCitySales::StartFireworks() { Impl_->Fireworks.Start(); }
void TCitySales::StopFireworks() { Impl_->Fireworks.Stop(); }

// Later calls paint over earlier ones. Traffic.Draw moves all the cars and must run once a frame
// before DrawFront, which only paints those bound for a boutique. Effects advance once here,
// however many of their layers are drawn.
void TCitySales::DrawCity(int season) {
  TImpl& m = *Impl_;
  m.Effects.Advance();
  m.Clouds.Draw();
  m.Traffic.Draw();
  m.Effects.DrawLayer(0);
  for (TConstructionBuild& b : m.Builds) b.Draw();
  m.Boutiques.Draw();
  m.Traffic.DrawFront();
  m.Boutiques.DrawScores();
  for (TBoutiqueShoppers& s : m.Shoppers) s.Update();
  m.Cash.Draw();
  m.Zeppelin.Draw();
  m.Effects.DrawLayer(1);
  if (season == 3) m.Effects.DrawLayer(2);
}

void TCitySales::DrawBanner() { Impl_->Banner.Draw(); }
void TCitySales::DrawPopUps() { Impl_->Boutiques.DrawPopUps(); }
void TCitySales::DrawFireworks() { Impl_->Fireworks.Draw(); }

std::array<TBoutiqueView, 5> TCitySales::Boutiques() const {
  const TImpl& m = *Impl_;
  std::array<TBoutiqueView, 5> out{};
  // The target is reported and not the rolling figure, so the sales are right even while the
  // counter is still catching up.
  for (int s = 1; s <= kBoutiqueSlots; ++s)
    out[static_cast<size_t>(s - 1)] = {s, m.Boutiques.IsOpen(s), m.Boutiques.IsBuilding(s),
                                       m.Boutiques.Counter(s).Target(),
                                       m.Shoppers[static_cast<size_t>(s - 1)].Queuing()};
  return out;
}

}  // namespace karvo
