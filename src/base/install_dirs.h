// Where the program's shipped files live: beside the executable in a build
// folder, or in ../share/hengmu relative to it once installed.
#pragma once

#include <string>

namespace hm {

// The folder the content store and the help guide are read from, for an
// executable in `exeDir`: `exeDir` itself when it holds `marker` (a build
// folder, or a copy kept together), else `exeDir`/../share/hengmu when that
// holds it (an installed copy), else `exeDir`, so that messages about a
// missing store name the folder a user would look in first.
std::string FindSharedDir(const std::string& exeDir, const std::string& marker);

// The content store's folder for an executable in `exeDir` (its marker is
// the dream.dll database).
std::string FindContentDir(const std::string& exeDir);

}  // namespace hm
