/*
 * Holds the fixed tables of the upgrade shop and the lookups over them. Two numberings meet here:
 * an item is one thing in the shop, 1 to 30, and a kind is what it is, 1 to 19, with several items
 * sharing a kind only among kinds 1 to 5. ItemKind and ItemNumberInKind split an item into kind
 * and number, and ItemOf joins them again. Levels run from 0, not owned, to 3, though some kinds
 * stop earlier. The lookups check their arguments and answer out-of-range ones with an empty
 * entry, 0 or kNoItemFrame, and none of them changes any state.
 */
#include "shop/UpgradeItems.h"

namespace karvo {
namespace {

// Returned by reference for an invalid kind, so callers of UpgradeKindInfo get an object in every
// case.
constexpr TUpgradeKindInfo kNoKind{};

// By kind 1..19 (index 0 is no kind).
constexpr TUpgradeKindInfo kKinds[kUpgradeKindCount + 1] = {
    {},
    {"SpotEntry", 3, {0, 0, 0, 0}, {}},
    {"SpotChair", 3, {0, 5, 10, 30}, {}},
    {"SpotVase", 3, {0, 5, 15, 40}, {}},
    {"SpotFlower", 3, {0, 8, 20, 50}, {}},
    {"SpotAccessories", 3, {0, 8, 20, 50}, {}},
    {"DrinkDispenser", 3, {0, 0, 10, 30}, {0, 2, 4, 4}},
    {"MagazineTable", 3, {0, 0, 10, 30}, {0, 1, 2, 3}},
    {"SouvenirTable", 3, {0, 3, 8, 20}, {0, 1, 2, 3}},
    {"FragranceSpray", 2, {0, 10, 30, 0}, {}},
    {"JazzRadio", 2, {0, 15, 45, 0}, {}},
    {"BouquetRain", 2, {0, 25, 85, 0}, {}},
    {"ButterflyCage", 2, {0, 20, 60, 0}, {}},
    {"OfficeBoy_WalkFront", 3, {0, 25, 65, 140}, {}},
    {"VaseAsst_Idle", 3, {0, 45, 80, 110}, {}},
    {"FlowerAsst_Idle", 3, {0, 55, 90, 120}, {}},
    {"AccessoriesAsst_Idle", 3, {0, 70, 100, 130}, {}},
    {"Gardener_Shop", 2, {0, 100, 150, 0}, {}},
    {"ManagerStandby", 3, {0, 15, 35, 75}, {}},
    {"LCDTV", 1, {0, 50, 0, 0}, {}},
};

// The answer for a kind or level outside the table; like the real entries it has static lifetime,
// so the returned reference stays valid.
constexpr TUpgradeItemTexts kNoTexts{};

// By kind 1..19 and level 1..3.
constexpr TUpgradeItemTexts kTexts[kUpgradeKindCount + 1][kMaxUpgradeLevel] = {
    {},
    {},  // the entry places are never sold
    {{"Regular Chair",
      {"Add a chair at the shop to", "accommodate an additional", "customer. Chairs help keep",
       "people patient while they wait."}},
     {"Comfy Chair",
      {"This chair increases customer", "comfort and slows the drop of", "patience. Customers who sit",
       "here get ONE BLUE HEART", "(a heart that drops slower)."}},
     {"Luxurious Chair",
      {"This super chair makes even", "impatient customers wait", "happily for their turn.",
       "Customers that sit here receive", "their MAXIMUM NUMBER OF", "BLUE HEARTS."}}},
    {{"Vase Table",
      {"Add a vase table at the shop", "to shorten the line of customers", "waiting for the service."}},
     {"Pro Vase Table",
      {"Speed up the selection process", "and give a customer an extra", "touch of good service.",
       "Customers who sit here get", "one blue heart."}},
     {"High-Class Vase Table",
      {"This high-class vase table", "provides stunning results at the", "fastest speeds. It also gives not",
       "one but TWO CORRECT VASES!"}}},
    {{"Flower Rack",
      {"Add a flower rack at shop to", "reduce the number of customers", "waiting to get service."}},
     {"Luxury Flower Rack",
      {"Provide more stylish choices and", "boost the speed at which you", "serve customers. Also gives",
       "customers one blue heart for", "added patience."}},
     {"Grand Flower Rack",
      {"This flower rack produces", "knock-out flower bouquets while", "offering the ultimate in speed",
       "and comfort. Each customer", "receives the maximum number", "of blue hearts."}}},
    {{"Accessories Rack",
      {"Purchase an accessories rack to", "add a touch of elegance to the", "bouquets your customers buy.",
       "Reduces the number of", "customers waiting for their turn", "for your service."}},
     {"Branded Accessories Rack",
      {"Provides more comfort and", "reduces the time it takes to", "serve a customer with",
       "accessories. Activates one blue", "heart!"}},
     {"Ultimate Accessories Rack",
      {"Provides the most extensive", "collection of accessories and the", "shortest processing time.",
       "Customers using this accessories", "rack receive the maximum", "number of blue hearts."}}},
    {{},  // given, never sold
     {"Double Juicer",
      {"This juicer provides FOUR", "GLASSES of juice in less time,", "allowing you to serve thirsty",
       "customers even quicker."}},
     {"Super Turbo Juicer",
      {"This super-charged juicer has", "the quickest refill time. No", "customer will be thirsty for long",
       "when you have this device at", "your disposal."}}},
    {{},  // given, never sold
     {"Double Catalogue Table",
      {"This table provides TWO", "CATALOGUE UNITS for", "customers to read and make",
       "decisions. Make waiting", "customers happier and more", "patient."}},
     {"Triple Catalogue Table",
      {"With THREE CATALOGUE UNITS", "at their disposal, none of your", "customers will have to wait to",
       "read! Instantly replenishes", "a customer's patience."}}},
    {{"Heart Keychain Table",
      {"Provides ONE UNIT of Heart", "Keychain to give a customer an", "extra heart. Drag-and-drop a",
       "keychain to any customer at", "shop to instantly boost patience."}},
     {"Double Heart Keychain Table",
      {"Provides TWO UNITS of Heart", "Keychains at the same time and", "works faster than the regular",
       "table. More units equal more", "patience."}},
     {"Triple Heart Keychain Table",
      {"Provides THREE UNITS of Heart", "Keychains at once and refills at", "the fastest possible speed,",
       "allowing you to quickly boost", "the patience of customers", "waiting at your shop."}}},
    {{"Fragrant Candle",
      {"A spritz of air freshener", "improves the mood of every", "customer at the shop. Each",
       "customer receives ONE BLUE", "HEART when the fragrance", "fills the air."}},
     {"Big Fragrant Candle",
      {"With a stronger perfume pack,", "this item is able to freshen the", "shop area for even longer."}},
     {}},
    {{"Jazz Radio",
      {"Jazz music is a great way to", "relax customers. Every customer", "will have the maximum number",
       "of hearts while the radio is on."}},
     {"Power Jazz Radio",
      {"With its more powerful", "batteries, this jazz radio lasts", "longer and relaxes customers",
       "even more."}},
     {}},
    {{"Bouquet Rain",
      {"Release the flower bouquet to", "make a flower rain in your shop", "and give some of your",
       "customers a ONE-HEART boost!"}},
     {"Elegant Bouquet Rain",
      {"Release this more elegant flower", "bouquet to instantly give every", "customer a ONE-HEART boost!"}},
     {}},
    {{"Butterfly Cage",
      {"Please your customers with", "beautiful butterflies flying over", "their heads! Customers will give",
       "bigger tips when checking out."}},
     {"Fancy Butterfly Cage",
      {"This fancy butterfly cage", "contains more varieties of", "butterflies for maximum",
       "customer-pleasing effects."}},
     {}},
    {{"Errand Boy",
      {"Delivers requested items such as", "orange juice and flower", "catalogue units to waiting",
       "customers so Jasmine can deal", "with other tasks."}},
     {"Trained Errand Boy",
      {"Training makes the errand boy", "deliver items to waiting", "customers even faster."}},
     {"Professional Errand Boy",
      {"Put the errand boy through", "advanced training to serve", "waiting customers at the fastest",
       "possible speed. He'll also be able", "to MAKE JUICE."}}},
    {{"Vase Assistant",
      {"Provides assistance in the chair", "next to her, allowing Jasmine", "to attend to other tasks."}},
     {"Trained Vase Assistant",
      {"Training will give the vase", "assistant the skills to work faster", "and do an even better job."}},
     {"Professional Vase Assistant",
      {"Advanced training gives the", "vase assistant the skills to", "work at the fastest possible",
       "speed and do the best possible", "job."}}},
    {{"Flower Assistant",
      {"Serves customers at the shop", "she's standing next to, reducing",
       "Jasmine's to-do list considerably."}},
     {"Trained Flower Assistant",
      {"Training makes the flower", "assistant faster and better", "at her work."}},
     {"Professional Flower Assistant",
      {"Advanced training makes the", "flower assistant work at the", "fastest possible speed and with",
       "the utmost professionalism."}}},
    {{"Accessories Assistant",
      {"The accessories assistant helps", "customers at the accessories", "rack. With his help, Jasmine will",
       "only need to handle half of the", "accessory requests."}},
     {"Trained Accessories Assistant",
      {"Training enables the accessories", "assistant to handle more", "customers even faster and with",
       "a greater degree of skill."}},
     {"Pro Accessories Assistant",
      {"Advanced training makes the", "accessories assistant super fast", "and super professional. His",
       "choices and the speed at which", "he works will be unmatched."}}},
    {{"Gardener",
      {"Hire this Gardener to help plant", "seeds and nourish the flowers.", "All you need to do is harvest",
       "the fully-grown flowers anytime", "you need them."}},
     {"Trained Gardener",
      {"Training enables the gardener", "to do his job even faster so you",
       "can harvest flowers to refill your", "stock in no time."}},
     {}},
    {{"Fitness Training",
      {"Fitness training will allow Jasmine", "to walk faster and handle more", "customers in less time."}},
     {"Healthy Food Diet ",  // the title ends with a space
      {"A diet of healthy food will", "ensure that Jasmine is in great", "shape and able to walk faster",
       "and handle more customers."}},
     {"Intensive Gym Training",
      {"Intense fitness training will give", "Jasmine even more speed and", "stamina for working with",
       "customers."}}},
    {{"LCD TV",
      {"This new LCD TV will look great", "in your shop. And it will display",
       "promotional info for customers,", "too!"}},
     {},
     {}},
};

// By kind: the frames at L0, L0 hover, L1, L1 hover, L2, L2 hover, L3.
constexpr int N = kNoItemFrame;
// Indexed by level * 2, plus 1 for hover. There is no column for hover at level 3, so ItemFrame
// has to drop the hover flag there. For most furniture the hover frame equals the next level's
// frame: kind 2 shows 0 both for L0 hover and for L1. Staff rows have a separate preview frame
// instead, such as 2 for kind 14, and go back to 0 once owned. N marks a state without a picture.
constexpr int kFrames[kUpgradeKindCount + 1][7] = {
    {N, N, N, N, N, N, N}, {N, 0, 0, 2, 2, 4, 4}, {6, 0, 0, 2, 2, 4, 4},    {6, 0, 0, 2, 2, 4, 4},
    {6, 0, 0, 2, 2, 4, 4}, {6, 0, 0, 2, 2, 4, 4}, {N, 0, 0, 2, 2, 4, 4},    {N, 0, 0, 2, 2, 2, 2},
    {4, 0, 0, 2, 2, 2, 2}, {4, 0, 0, 2, 2, N, N}, {4, 0, 0, 2, 2, N, N},    {4, 0, 0, 2, 2, N, N},
    {4, 0, 0, 2, 2, N, N}, {5, 6, 0, 6, 0, 6, 0}, {1, 2, 0, 2, 0, 2, 0},    {1, 2, 0, 2, 0, 2, 0},
    {1, 2, 0, 2, 0, 2, 0}, {1, 2, 0, 2, 0, 2, 0}, {0, 10, 0, 10, 0, 10, 0}, {1, 0, 0, N, N, N, N},
};

// The first item of kinds 1..5; kinds 6..19 have one item each from item 17 on.
constexpr int kFirstItem[6] = {0, 1, 5, 9, 12, 15};
// Must agree with kFirstItem: each first item plus its count gives the next first item, as in 5 +
// 4 = 9 and 9 + 3 = 12. The last one, 15 + 2 = 17, is where the single-item kinds begin. Changing
// one table means changing the other, and the 17 and 11 used in the functions below.
constexpr int kItemsOfKind[6] = {0, 4, 4, 3, 3, 2};

// Guards the table accesses by kind; 0, which stands for no kind, is rejected as well.
bool ValidKind(int kind) { return kind >= 1 && kind <= kUpgradeKindCount; }

}  // namespace

const TUpgradeKindInfo& UpgradeKindInfo(int kind) { return ValidKind(kind) ? kKinds[kind] : kNoKind; }

// Counts the filled lines of the description without the title. Entries with fewer lines than the
// array leave the rest empty, and the table has no gaps between lines, so the count is also the
// number of leading lines to show: 3 for the first vase table, 5 for the second chair.
int TUpgradeItemTexts::LineCount() const {
  int n = 0;
  for (std::string_view line : Lines)
    if (!line.empty()) ++n;
  return n;
}

// A level past the kind's maximum gets kNoTexts, while a level that exists but is not sold gets
// its own blank table entry; both have a LineCount of 0.
const TUpgradeItemTexts& UpgradeItemTexts(int kind, int level) {
  // The kind is tested first because the last condition already indexes kKinds with it.
  if (!ValidKind(kind) || level < 1 || level > kKinds[kind].MaxLevel) return kNoTexts;
  return kTexts[kind][level - 1];
}

// Turns an item number into its kind, or ukNone outside the valid range.
TUpgradeKind ItemKind(int item) {
  if (item < 1 || item > kUpgradeItemCount) return ukNone;
  // From here on each kind has one item, so a fixed shift is enough: item 17 is kind 6 and item 30
  // is kind 19.
  if (item >= 17) return static_cast<TUpgradeKind>(item - 11);
  // Searched from the highest first item down, so the first match is the right range: item 10
  // fails against 15 and 12, then passes 9 and is kind 3. Counting upwards would stop at kind 1
  // for every item.
  for (int kind = ukAccessoriesStation; kind >= ukEntry; --kind)
    if (item >= kFirstItem[kind]) return static_cast<TUpgradeKind>(kind);
  return ukNone;
}

// Gives the 1-based position among items of the same kind: item 10 is 10 - 9 + 1 = 2, the second
// vase station.
int ItemNumberInKind(int item) {
  const TUpgradeKind kind = ItemKind(item);
  // Without this exit an invalid item would fall into the station formula and get a number from
  // the unused entry 0.
  if (kind == ukNone) return 0;
  return kind <= ukAccessoriesStation ? item - kFirstItem[kind] + 1 : 1;
}

// An invalid kind has no items, which also makes ItemOf refuse every number for it.
int ItemsOfKind(TUpgradeKind kind) {
  if (!ValidKind(kind)) return 0;
  return kind <= ukAccessoriesStation ? kItemsOfKind[kind] : 1;
}

// The inverse of ItemKind and ItemNumberInKind: kind 3 with n = 2 gives 9 + 2 - 1 = 10, and kind 6
// with n = 1 gives 6 + 11 = 17. A number beyond the kind's count returns 0, which is no item,
// rather than running into the next kind's range.
int ItemOf(TUpgradeKind kind, int n) {
  if (n < 1 || n > ItemsOfKind(kind)) return 0;
  return kind <= ukAccessoriesStation ? kFirstItem[kind] + n - 1 : kind + 11;
}

// The level an item has at the start, decided by its kind and its number within the kind. Level 1
// goes to items 1 to 6, 9, 12 and 13; the others, and invalid items, get 0.
uint8_t StartLevelOf(int item) {
  const int n = ItemNumberInKind(item);
  switch (ItemKind(item)) {
    case ukEntry:
      return 1;
    case ukChair:
    case ukFlowerStation:
      return n <= 2 ? 1 : 0;
    case ukVaseStation:
      return n == 1 ? 1 : 0;
    default:
      return 0;
  }
}

// One byte per item, with item n at index n - 1: the first vase station, item 9, sets byte 8.
std::array<uint8_t, kUpgradeItemCount> StartShopItems() {
  std::array<uint8_t, kUpgradeItemCount> bytes{};
  for (int item = 1; item <= kUpgradeItemCount; ++item)
    bytes[static_cast<size_t>(item - 1)] = StartLevelOf(item);
  return bytes;
}

// Picks the frame for a level, or for the preview of the next one when hovered. Kind 2 at level 1
// with hover reads column 1 * 2 + 1 = 3, which is frame 2.
int ItemFrame(int kind, int level, bool hover) {
  if (!ValidKind(kind) || level < 0 || level > kMaxUpgradeLevel) return kNoItemFrame;
  // Besides having no next level to show, this keeps the index in range: level 3 with hover would
  // read column 7 of a row of 7. Kind 9 ends at level 2, so hovering there still reads column 4.
  if (level >= kKinds[kind].MaxLevel) hover = false;  // nothing left to preview
  return kFrames[kind][level * 2 + (hover ? 1 : 0)];
}

// Only kinds 6, 7 and 8 have counts in the table; the other kinds give 0 at every level. The count
// need not grow with the level: kind 6 has 4 at both level 2 and level 3.
int ServingItemCount(int kind, int level) {
  if (!ValidKind(kind) || level < 1 || level > kMaxUpgradeLevel) return 0;
  return kKinds[kind].LevelCounts[level];
}

}  // namespace karvo
