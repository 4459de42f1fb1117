#pragma once

#include <optional>

// Holds a mouse pointer for one operation and puts the earlier one back when it goes.
class CRaton {
public:
    CRaton() = default;
    ~CRaton();
    CRaton(const CRaton&) = delete;
    CRaton& operator=(const CRaton&) = delete;

    void setDefPuntero(int puntero);

private:
    std::optional<int> m_recordado;
};
