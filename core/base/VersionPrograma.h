#pragma once

#include <QString>

// The running program's version information.

// Major, minor and revision joined by "." ("1.0.11").
QString VersionPrograma();
// The comments field: the release date of this build, in the form "07-07-2007".
QString FechaVersionPrograma();
