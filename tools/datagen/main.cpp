// datagen: compiles the readable content sources into the game's table files and prints
// table files back as JSON.
//
//   datagen build CONTENT_DIR DATA_DIR   write DATA_DIR/Levels.dat, FlowerSets.dat, FlowerSetsSC.dat,
//                                        Leaves.dat
//   datagen dump FILE                    print FILE as the JSON its source uses
//   datagen generate-flowersets CONTENT_DIR
//                                        rewrite flowersets.json and flowersets_sc.json
//                                        from the bouquet designs shared with artgen
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

#include "Datagen.h"
#include "FlowerSetGenerator.h"

int main(int argc, char** argv) {
  const std::string cmd = argc > 1 ? argv[1] : "";
  try {
    if (cmd == "build" && argc == 4) {
      datagen::Build(argv[2], argv[3]);
      return 0;
    }
    if (cmd == "dump" && argc == 3) {
      std::cout << datagen::FormatJson(datagen::Dump(argv[2]));
      return 0;
    }
    if (cmd == "generate-flowersets" && argc == 3) {
      datagen::GenerateFlowerSetSources(argv[2]);
      return 0;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "datagen: %s\n", e.what());
    return 1;
  }
  std::fprintf(stderr,
               "usage: datagen build CONTENT_DIR DATA_DIR\n"
               "       datagen dump FILE\n"
               "       datagen generate-flowersets CONTENT_DIR\n");
  return 2;
}
