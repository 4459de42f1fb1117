#pragma once

#include <QString>
#include <optional>

// The built-in message texts by key: the English table or the Spanish one. Keys compare exactly.
std::optional<QString> MensajeIntegrado(const QString& clave, bool ingles);
