// datagen-code: compiles the tuning sources the game is built with into C++ source.
//
//   datagen-code CONTENT_DIR OUT_DIR    write OUT_DIR/ModelKindsTable.cpp from customers.json
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "CustomersJson.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: datagen-code CONTENT_DIR OUT_DIR\n");
    return 2;
  }
  try {
    namespace fs = std::filesystem;
    const fs::path source = fs::path(argv[1]) / datagen::kCustomersSource;
    const auto tuning =
        datagen::CustomersFromJson(datagen::ParseFile(source.string()), datagen::kCustomersSource);
    fs::create_directories(argv[2]);
    datagen::WriteTextAtomic((fs::path(argv[2]) / datagen::kCustomersCode).string(),
                             datagen::CustomersToCpp(tuning));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "datagen-code: %s\n", e.what());
    return 1;
  }
  return 0;
}
