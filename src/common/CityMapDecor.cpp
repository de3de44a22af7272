#include "common/CityMapDecor.h"

#include <algorithm>

namespace karvo {
namespace {

// Streets are two lanes 26 pixels apart (one a one-way lane); a route point is the middle of
// its lane, where the middle of a car goes. The United States, France, the Netherlands and
// Denmark drive on the right, Japan and New Zealand on the left. Every street runs
// straight across or straight down, so a car always shows one of its four headings.
constexpr TDecorPoint kC1R0[] = {{-60, 668}, {1084, 668}};
constexpr TDecorPoint kC1R1[] = {{1084, 642}, {690, 642}, {470, 642}, {-60, 642}};
constexpr TDecorPoint kC1R2[] = {{321, -60}, {321, 830}};
constexpr TDecorPoint kC1R3[] = {{347, 830}, {347, -60}};
constexpr TDecorPoint kC1R4[] = {{-60, 584}, {209, 584}, {321, 584}, {321, 830}};
constexpr TDecorPoint kC1R5[] = {{347, 830}, {347, 558}, {-60, 558}};
constexpr TDecorPoint kC1R6[] = {{764, -60}, {764, 371}, {640, 371}, {321, 371}, {321, 830}};
constexpr TDecorPoint kC1R7[] = {{347, 830}, {347, 397}, {790, 397}, {790, -60}};
constexpr TDecorPoint kC1R8[] = {{1084, 479}, {905, 479}, {803, 479}, {803, 830}};
constexpr TDecorPoint kC1R9[] = {{829, 830}, {829, 505}, {1084, 505}};
constexpr TCityRoute kC1Routes[] = {{kC1R0}, {kC1R1}, {kC1R2}, {kC1R3}, {kC1R4},
                                    {kC1R5}, {kC1R6}, {kC1R7}, {kC1R8}, {kC1R9}};
constexpr std::array<TCarStop, 5> kC1Stops = {{{4, 1}, {1, 2}, {1, 1}, {8, 1}, {6, 2}}};

constexpr TDecorPoint kC2R0[] = {{527, -60}, {527, 830}};
constexpr TDecorPoint kC2R1[] = {{553, 830}, {553, 640}, {553, -60}};
constexpr TDecorPoint kC2R2[] = {{-60, 497}, {135, 497}, {527, 497}, {527, 830}};
constexpr TDecorPoint kC2R3[] = {{553, 830}, {553, 471}, {-60, 471}};
constexpr TDecorPoint kC2R4[] = {{1084, 405}, {925, 405}, {420, 405}, {283, 405}, {283, -60}};
constexpr TDecorPoint kC2R5[] = {{257, -60}, {257, 431}, {1084, 431}};
constexpr TDecorPoint kC2R6[] = {{257, -60}, {257, 650}, {257, 830}};
constexpr TDecorPoint kC2R7[] = {{283, 830}, {283, -60}};
constexpr TDecorPoint kC2R8[] = {{-60, 719}, {1084, 719}};
constexpr TDecorPoint kC2R9[] = {{1084, 693}, {-60, 693}};
constexpr TCityRoute kC2Routes[] = {{kC2R0}, {kC2R1}, {kC2R2}, {kC2R3}, {kC2R4},
                                    {kC2R5}, {kC2R6}, {kC2R7}, {kC2R8}, {kC2R9}};
constexpr std::array<TCarStop, 5> kC2Stops = {{{6, 1}, {4, 1}, {1, 1}, {4, 2}, {2, 1}}};

constexpr TDecorPoint kC3R0[] = {{217, -60}, {217, 830}};
constexpr TDecorPoint kC3R1[] = {{243, 830}, {243, -60}};
constexpr TDecorPoint kC3R2[] = {{1084, 377}, {865, 377}, {500, 377}, {243, 377}, {243, -60}};
constexpr TDecorPoint kC3R3[] = {{217, -60}, {217, 403}, {1084, 403}};
constexpr TDecorPoint kC3R4[] = {{-60, 551}, {95, 551}, {217, 551}, {217, 830}};
constexpr TDecorPoint kC3R5[] = {{243, 830}, {243, 525}, {-60, 525}};
constexpr TDecorPoint kC3R6[] = {{217, -60}, {217, 639}, {415, 639}, {517, 639}, {517, 830}};
constexpr TDecorPoint kC3R7[] = {{543, 830}, {543, 613}, {243, 613}, {243, -60}};
constexpr TDecorPoint kC3R8[] = {{1084, 377}, {517, 377}, {517, 830}};
constexpr TDecorPoint kC3R9[] = {{543, 830}, {543, 650}, {543, 403}, {1084, 403}};
constexpr TCityRoute kC3Routes[] = {{kC3R0}, {kC3R1}, {kC3R2}, {kC3R3}, {kC3R4},
                                    {kC3R5}, {kC3R6}, {kC3R7}, {kC3R8}, {kC3R9}};
constexpr std::array<TCarStop, 5> kC3Stops = {{{2, 2}, {6, 2}, {4, 1}, {2, 1}, {9, 1}}};

constexpr TDecorPoint kC4R0[] = {{-60, 499}, {647, 499}, {647, 653}, {760, 653}, {1084, 653}};
constexpr TDecorPoint kC4R1[] = {{1084, 627}, {673, 627}, {673, 473}, {510, 473}, {265, 473}, {-60, 473}};
constexpr TDecorPoint kC4R2[] = {{-60, 499}, {647, 499}, {647, 830}};
constexpr TDecorPoint kC4R3[] = {{673, 830}, {673, 473}, {-60, 473}};
constexpr TDecorPoint kC4R4[] = {{1084, 495}, {935, 495}, {863, 495}, {863, 830}};
constexpr TDecorPoint kC4R5[] = {{889, 830}, {889, 521}, {1084, 521}};
constexpr TDecorPoint kC4R6[] = {{812, -60}, {812, 391}, {700, 391}, {593, 391},
                                 {593, 499}, {647, 499}, {647, 830}};
constexpr TCityRoute kC4Routes[] = {{kC4R0}, {kC4R1}, {kC4R2}, {kC4R3}, {kC4R4}, {kC4R5}, {kC4R6}};
constexpr std::array<TCarStop, 5> kC4Stops = {{{0, 3}, {1, 3}, {6, 2}, {4, 1}, {1, 4}}};

constexpr TDecorPoint kC5R0[] = {{-60, 451}, {115, 451}, {600, 451}, {637, 451},
                                 {637, 397}, {885, 397}, {1084, 397}};
constexpr TDecorPoint kC5R1[] = {{1084, 423}, {663, 423}, {663, 477}, {-60, 477}};
constexpr TDecorPoint kC5R2[] = {{457, 830}, {457, 625}, {770, 625}, {1084, 625}};
constexpr TDecorPoint kC5R3[] = {{1084, 651}, {483, 651}, {483, 830}};
constexpr TDecorPoint kC5R4[] = {{457, 830}, {457, 477}, {-60, 477}};
constexpr TDecorPoint kC5R5[] = {{-60, 451}, {483, 451}, {483, 830}};
constexpr TDecorPoint kC5R6[] = {{-60, 677}, {330, 677}, {483, 677}, {483, 830}};
constexpr TDecorPoint kC5R7[] = {{457, 830}, {457, 703}, {-60, 703}};
constexpr TCityRoute kC5Routes[] = {{kC5R0}, {kC5R1}, {kC5R2}, {kC5R3}, {kC5R4}, {kC5R5}, {kC5R6}, {kC5R7}};
constexpr std::array<TCarStop, 5> kC5Stops = {{{0, 1}, {2, 2}, {6, 1}, {0, 2}, {0, 5}}};

constexpr TDecorPoint kC6R0[] = {{309, -60}, {309, 400}, {309, 830}};
constexpr TDecorPoint kC6R1[] = {{283, 830}, {283, -60}};
constexpr TDecorPoint kC6R2[] = {{-60, 644}, {160, 644}, {309, 644}, {309, 830}};
constexpr TDecorPoint kC6R3[] = {{283, 830}, {283, 670}, {-60, 670}};
constexpr TDecorPoint kC6R4[] = {{309, -60}, {309, 597}, {745, 597}, {843, 597}, {843, 650}, {843, 830}};
constexpr TDecorPoint kC6R5[] = {{817, 830}, {817, 623}, {283, 623}, {283, -60}};
constexpr TDecorPoint kC6R6[] = {{309, -60}, {309, 362}, {710, 362}, {1084, 362}};
constexpr TDecorPoint kC6R7[] = {{1084, 388}, {283, 388}, {283, -60}};
constexpr TDecorPoint kC6R8[] = {{817, 830}, {817, 692}, {1084, 692}};
constexpr TDecorPoint kC6R9[] = {{1084, 718}, {843, 718}, {843, 830}};
constexpr TCityRoute kC6Routes[] = {{kC6R0}, {kC6R1}, {kC6R2}, {kC6R3}, {kC6R4},
                                    {kC6R5}, {kC6R6}, {kC6R7}, {kC6R8}, {kC6R9}};
constexpr std::array<TCarStop, 5> kC6Stops = {{{4, 4}, {0, 1}, {2, 1}, {4, 2}, {6, 2}}};

// The city's animations, each in the open ground the map keeps for it. A picture of one frame
// moves by its motion instead (the sails turn, the boats rock, the lights glow).
// United States: the flag in the park, the park's fountain, a lit Christmas tree in winter.
constexpr TCityEffectPlace kC1Effects[] = {
    {1, 0, {458, 194}, 100}, {2, 0, {382, 250}, 110, emPulse}, {3, 2, {912, 522}, 250, emPulse}};
// France: the fountain on the left bank, a boat on the Seine, the tower sparkling in winter.
constexpr TCityEffectPlace kC2Effects[] = {
    {1, 0, {772, 562}, 110}, {2, 0, {662, 92}, 300, emBob}, {3, 2, {584, 228}, 200, emPulse}};
// Netherlands: the windmill's sails, a canal boat, skaters on the frozen canal in winter.
constexpr TCityEffectPlace kC3Effects[] = {
    {1, 0, {872, 484}, 150, emSpin}, {2, 0, {760, 426}, 300, emBob}, {3, 2, {580, 428}, 220, emBob}};
// Denmark: a boat in the harbour, the flag by the water, lights along the quay in winter.
constexpr TCityEffectPlace kC4Effects[] = {
    {1, 0, {340, 566}, 300, emBob}, {2, 0, {40, 384}, 100}, {3, 2, {470, 524}, 250, emPulse}};
// Japan: a cherry tree by the pagoda, the koi pond, paper lanterns in winter.
constexpr TCityEffectPlace kC5Effects[] = {
    {1, 0, {372, 286}, 200}, {2, 0, {60, 540}, 180}, {3, 2, {846, 466}, 250}};
// New Zealand: sheep on the hill, a sailboat in the harbour, the farmhouse chimney in winter.
constexpr TCityEffectPlace kC6Effects[] = {
    {1, 0, {410, 468}, 400}, {2, 0, {892, 196}, 300, emBob}, {3, 2, {566, 408}, 160, emPulse}};

const TCityMapDecor kDecor[6] = {
    {kC1Routes, kC1Stops, kC1Effects}, {kC2Routes, kC2Stops, kC2Effects}, {kC3Routes, kC3Stops, kC3Effects},
    {kC4Routes, kC4Stops, kC4Effects}, {kC5Routes, kC5Stops, kC5Effects}, {kC6Routes, kC6Stops, kC6Effects},
};

}  // namespace

const TCityMapDecor& CityMapDecor(int city) { return kDecor[std::clamp(city, 1, 6) - 1]; }

}  // namespace karvo
