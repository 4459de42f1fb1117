#pragma once

#include <QString>

// Registers a file type with the desktop's class registry: the class key with its title, open command
// (the command line followed by the quoted file argument "%1") and icon, and the extension key naming
// the class.
class CAssociate {
public:
    QString AppTitle;
    QString AppClassName;
    QString FileExtension;
    QString CommandLine;
    QString IconPath;

    // Raises ErrorEjecucion 922, 926 or 930 for a missing title, class name or command line, writing
    // nothing; otherwise writes the four values (failed writes are not reported).
    void Associate() const;
};
