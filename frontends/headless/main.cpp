// paarfix-headless: plays Paarfix without a screen and prints what the window
// showed, then the board as it was last drawn.
//   paarfix-headless [--seed N] [--script FILE]
// Without a script the looking player plays one game to its end; the pictures
// are read from the working folder, as the program reads them on every platform.
#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

#include "bitmap/filesystem.h"
#include "programm.h"
#include "seeded_random.h"

int main(int argc, char** argv)
{
    unsigned seed = 1;
    std::unique_ptr<headless::Player> player;
    try {
        std::ifstream script;
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            if (arg == "--seed" && i + 1 < argc) {
                seed = static_cast<unsigned>(std::stoul(argv[++i]));
            } else if (arg == "--script" && i + 1 < argc) {
                script.open(argv[++i]);
                if (!script)
                    throw std::invalid_argument(std::string("cannot read ") + argv[i]);
                player = std::make_unique<headless::ScriptedPlayer>(script);
            } else {
                throw std::invalid_argument("usage: paarfix-headless [--seed N] [--script FILE]");
            }
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 2;
    }
    if (!player)
        player = std::make_unique<headless::LookingPlayer>(seed);

    headless::SeededRandom random(seed);
    headless::Transcript transcript;
    transcript.echo = &std::cout;
    headless::TProgramm program(bitmap::hostFileSystem(), random, *player, transcript);
    const int status = program::RunProgram(program);
    std::cout << program.LastPicture();
    return status;
}
