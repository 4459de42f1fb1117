#pragma once

#include <QString>
#include <linux/capability.h>
#include <sys/types.h>

// A file this process may not read, as for a user without read permission: its mode becomes 0200
// (write only). Root ignores mode bits, and the tests run as root in CI, so for root the capabilities
// that override them are also put aside for the calling thread while this lives. Mode and
// capabilities come back when it goes.
class LecturaNegada {
public:
    explicit LecturaNegada(const QString& ruta);
    ~LecturaNegada();
    LecturaNegada(const LecturaNegada&) = delete;
    LecturaNegada& operator=(const LecturaNegada&) = delete;

    // Whether opening the file for reading really fails now.
    bool vigente() const;

private:
    QString m_ruta;
    mode_t m_modo = 0;
    bool m_capacidades = false;
    __user_cap_data_struct m_antes[2]{};
};
