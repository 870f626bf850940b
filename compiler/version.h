// version.h: the version of kln, written into its banner and its module files.
#pragma once

namespace kiln {

const int version_major = 2;  // also the .kmd version bytes
const int version_minor = 0;
const int version_release = 1;

}  // namespace kiln
