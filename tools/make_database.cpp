// make_database TARGET SCRIPT...: makes the database file TARGET from the SQL
// scripts when TARGET does not exist yet or is empty; any other file (the
// user's records, even damaged) is left alone, with a warning when it is not
// a property database. Exits non-zero when the file cannot be made.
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
    if (std::filesystem::exists(target, ec) && !IsEmptyFile(target)) {
        std::string why;
        if (!HoldsPropertyTables(target, why)) {
            std::cerr << "make_database: warning: " << target << " is not a property database (" << why
                      << "); it is left as it is\n";
        }
        return 0;
    }
    std::vector<std::string> files(argv + 2, argv + argc);
    std::string error;
    if (!BuildDatabaseFromFiles(target, files, error)) {
        // Another build made it meanwhile.
        if (error.ends_with("already exists") && std::filesystem::exists(target, ec)) {
            return 0;
        }
        std::cerr << "make_database: " << error << "\n";
        return 1;
    }
    std::cout << "Made " << target << "\n";
    return 0;
}
