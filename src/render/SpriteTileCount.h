#pragma once
// TSpriteTileCount: the fixed table of how many frames (columns x rows) each picture is cut into.
// Pictures not in the table are one frame. A name listed twice resolves to its first row.
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace karvo {

struct TSpriteTileCountRow {
  std::string Name;
  int Columns = 1, Rows = 1;
};

class TSpriteTileCount {
 public:
  // The game's table, with the puppet rows of the game's customer kind names.
  TSpriteTileCount();
  // The same table with the puppet rows ("K_Head", "K_Body", "K_BodyLow", "K_Limbs") built
  // from other kind names.
  explicit TSpriteTileCount(std::span<const std::string_view> customerKindNames);

  // (columns, rows) of the first row named exactly `name`; (1, 1) when there is none.
  std::pair<int, int> TileCountOf(std::string_view name) const;
  const std::vector<TSpriteTileCountRow>& Rows() const { return rows_; }

 private:
  void Add(std::string name, int columns, int rows);

  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::vector<TSpriteTileCountRow> rows_;
  std::unordered_map<std::string, size_t, Hash, std::equal_to<>> firstRow_;
};

}  // namespace karvo
