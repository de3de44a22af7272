/*
 * Builds a portrait from separate pictures, placed by a table with one row per kind.
 * DrawCustomerPortrait looks up the row, works out the body position once and hangs head and hands
 * on it, so the body's shift, the cheer lift and the window offset carry over to every part. Names
 * are put together in a stack buffer for each picture. The order of drawing matters: body first,
 * then the head over its face, then the hands.
 */
#include "minigames/MiniGamePortrait.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "render/OmegaImageList.h"

namespace karvo {

namespace {

// clang-format off
constexpr std::array<TPortraitLayout, 17> kLayouts = {{
    {{0, 0},     {35, 60}, {15, 196},  {115, 196}, {-45, 34}, {102, 34}},
    {{13, -21},  {19, 78}, {-10, 209}, {110, 207}, {-60, 62}, {92, 61}},
    {{-10, -27}, {31, 76}, {10, 220},  {122, 219}, {-44, 87}, {117, 86}},
    {{8, -17},   {27, 67}, {-13, 200}, {130, 201}, {-61, 54}, {115, 55}},
    {{7, 5},     {31, 52}, {12, 184},  {115, 184}, {-52, 30}, {99, 31}},
    {{8, -23},   {25, 75}, {-3, 213},  {117, 212}, {-56, 61}, {105, 63}},
    {{0, 16},    {34, 77}, {24, 178},  {115, 177}, {-35, 56}, {105, 56}},
    {{15, 0},    {20, 61}, {-1, 185},  {112, 186}, {-59, 39}, {89, 39}},
    {{3, -12},   {29, 47}, {-7, 194},  {131, 194}, {-55, 47}, {103, 47}},
    {{-11, -6},  {43, 65}, {25, 206},  {123, 208}, {-32, 47}, {119, 49}},
    {{6, -16},   {20, 71}, {-2, 210},  {119, 211}, {-57, 60}, {114, 61}},
    {{-14, -10}, {42, 64}, {23, 199},  {136, 202}, {-38, 63}, {126, 64}},
    {{-7, -11},  {34, 57}, {-5, 194},  {140, 193}, {-50, 42}, {114, 42}},
    {{-7, -4},   {38, 66}, {25, 198},  {127, 200}, {-41, 55}, {121, 57}},
    {{6, -19},   {23, 70}, {-3, 210},  {118, 210}, {-50, 61}, {103, 63}},
    {{-2, -3},   {34, 63}, {8, 191},   {131, 190}, {-44, 48}, {115, 48}},
    {{-2, -4},   {38, 63}, {9, 194},   {127, 192}, {-37, 53}, {119, 53}},
}};
// clang-format on

// A picture name of the kind without touching the heap: the longest is "CustHandsLargeB17".
struct TKindName {
  // Room for the 15-character prefixes used here plus any int and the terminator, so the text is
  // not cut and Length stays within the buffer.
  char Text[32];
  int Length;
  // The view points into this object, so it is valid only as long as the object lives. A temporary
  // lasts until the end of the call it is passed to.
  std::string_view View() const { return {Text, static_cast<size_t>(Length)}; }
};

TKindName NameOf(const char* prefix, int kind) {
  TKindName n{};
  n.Length = std::snprintf(n.Text, sizeof n.Text, "%s%d", prefix, kind);
  if (n.Length < 0) n.Length = 0;
  return n;
}

void DrawPart(TOmegaImageList* images, std::string_view name, int x, int y, uint8_t alpha, int frame) {
  images->DrawColor(images->Find(name), x, y, 0, 0, 0, 1, 1, 255, 255, 255, alpha, frame, 0);
}

}  // namespace

TPortraitLayout PortraitLayoutOf(int kind) {
  // Kinds count from 1 and rows from 0, so the check must come before the subtraction.
  if (kind < 1 || kind > static_cast<int>(kLayouts.size())) return {};
  return kLayouts[static_cast<size_t>(kind - 1)];
}

void DrawCustomerPortrait(TOmegaImageList* images, int kind, int x, int y, uint8_t alpha, int expression,
                          bool cheering, int offset) {
  if (images == nullptr) return;
  const TPortraitLayout l = PortraitLayoutOf(kind);
  // Kind 2 at (100, 200) with offset 0 has its body at (113, 179) and its head at (132, 257);
  // cheering moves both up by 20.
  const int bx = x + l.Body.X;
  int by = y + l.Body.Y - offset;
  if (cheering) {
    by -= kPortraitCheerLift;
    // Replaces the caller's expression, so the happy head is drawn below whatever was asked for.
    expression = peHappy;
  }
  DrawPart(images, NameOf("CustBodyLarge", kind).View(), bx, by, alpha, 0);
  // The body carries the calm face; the other two are a head drawn over it.
  if (expression == peUnhappy || expression == peHappy)
    DrawPart(images, NameOf("CustHeadLarge", kind).View(), bx + l.Head.X, by + l.Head.Y, alpha,
             expression - 2);
  if (cheering) {
    // Both hands share one picture name, with frame 0 for the first and frame 1 for the second.
    const TKindName hands = NameOf("CustHandsLargeB", kind);
    DrawPart(images, hands.View(), bx + l.HandsB1.X, by + l.HandsB1.Y, alpha, 0);
    DrawPart(images, hands.View(), bx + l.HandsB2.X, by + l.HandsB2.Y, alpha, 1);
  } else {
    const TKindName hands = NameOf("CustHandsLargeA", kind);
    DrawPart(images, hands.View(), bx + l.HandsA1.X, by + l.HandsA1.Y, alpha, 0);
    DrawPart(images, hands.View(), bx + l.HandsA2.X, by + l.HandsA2.Y, alpha, 1);
  }
}

}  // namespace karvo
