// make_database TARGET SCRIPT...: makes the database file TARGET from the SQL
// scripts when TARGET does not exist yet; an existing file (the user's
// records) is left alone. Exits non-zero when the file cannot be made.
#include "database_builder.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: make_database TARGET SCRIPT...\n";
        return 2;
    }
    const std::string target = argv[1];
    std::error_code ec;
    if (std::filesystem::exists(target, ec)) {
        return 0;
    }
    std::vector<std::string> files(argv + 2, argv + argc);
    std::string error;
    if (!BuildDatabaseFromFiles(target, files, error)) {
        std::cerr << "make_database: " << error << "\n";
        return 1;
    }
    std::cout << "Made " << target << "\n";
    return 0;
}
