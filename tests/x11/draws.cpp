// Replays the program's random draws for a fixed seed, so that a real-window test knows the test
// character's readings and the arithmetic operands before the program shows them. It reads one
// request a line from standard input and answers each on one line:
//   character        -> the readings of the next test character, separated by blanks
//   between LOW HIGH -> the next number from LOW to HIGH
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "runtime/commands.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: draws SEED\n";
    return 2;
  }
  rt::SeedRandom(static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10)));
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream request(line);
    std::string what;
    request >> what;
    if (what == "character") {
      // The same loop as the program's: lead byte, then trail byte, until a character has a reading.
      std::string character;
      do {
        const std::string lead = rt::CharFromCode(rt::RandomBetween(78, 250));
        const std::string trail = rt::CharFromCode(rt::RandomBetween(0, 255));
        character = lead + trail;
      } while (rt::PinyinReadingCount(character) == 0);
      for (int n = 1; n <= rt::PinyinReadingCount(character); ++n) std::cout << (n > 1 ? " " : "") << rt::PinyinOfReading(character, n);
      std::cout << std::endl;
    } else if (what == "between") {
      int lower = 0, upper = 0;
      request >> lower >> upper;
      std::cout << rt::RandomBetween(lower, upper) << std::endl;
    } else {
      std::cerr << "unknown request: " << line << '\n';
      return 2;
    }
  }
  return 0;
}
