/*
 * Creates the output directory and writes the cues, then the songs, into it. A wrong argument
 * count exits with 2 and any thrown exception with 1.
 */
#include "Cues.h"
#include "Songs.h"

#include <exception>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: mediagen OUTPUT_DIRECTORY\n";
        return 2;
    }
    try {
        const std::filesystem::path out(argv[1]);
        std::filesystem::create_directories(out);
        mediagen::writeCues(out);
        mediagen::writeSongs(out);
    } catch (const std::exception& error) {
        std::cerr << "mediagen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
