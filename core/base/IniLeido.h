#pragma once

#include "core/base/IniFile.h"

#include <memory>

// Settings files read for lookups only, kept parsed while the file on disk stays the same (same size,
// modification and change times): a text looked up many times reads its file once. A file changed in the
// last seconds is read again each time, as a second change within the clock's tick would keep its times.
class IniLeido {
public:
    // The file as on disk now; a missing, unreadable or large file is read afresh and not kept.
    static std::shared_ptr<const IniFile> leer(const QString& ruta);
};
