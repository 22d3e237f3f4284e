#pragma once
// Where the program's own files are, as the file system spells them (UTF-8 here).

#include <string>

struct ProgramPaths {
    std::string exePath;
    std::string exeDir;        // with trailing separator
    std::string settingsFile;  // beside the program, or in the configuration folder
    std::string helpFile;

    friend bool operator==(const ProgramPaths&, const ProgramPaths&) = default;
};
