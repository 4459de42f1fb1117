#pragma once

#include "platform/QuillEditInterface.h"

#include <span>

// The type information of QuillEdit: members and events in interface order with their help strings.
namespace QuillField {

// Dispatch ids: the position in the interface, except the default member Text, which is 0.
enum DispIdQuillEdit : int32_t {
    kDispBackColor = 1,
    kDispForeColor,
    kDispEnabled,
    kDispFont,
    kDispAppearance,
    kDispBackStyle,
    kDispBorderStyle,
    kDispRefresh,
    kDispAlignment,
    kDispMayusculas,
    kDispNumerico = 12,
    kDispSeleccionarEntrar,
    kDispMonetario,
    kDispPorcentaje,
    kDispCaption,
    kDispCaptionBackColor,
    kDispCaptionFont,
    kDispCaptionForeColor,
    kDispMaxLength,
    kDispLocked,
    kDispBorderColor,
    kDispBorderWidth,
    kDispShape,
    kDispSelText,
    kDispSelStart,
    kDispSelLength,
    kDispText = 0,
};

std::span<const MiembroQuillEdit> MiembrosQuillEdit();
std::span<const MiembroQuillEdit> EventosQuillEdit();
// Looks a name up among the members (not the events), without regard to case; null when unknown.
const MiembroQuillEdit* BuscarMiembro(const QString& nombre);
const MiembroQuillEdit* MiembroPorDispId(int32_t dispId);

} // namespace QuillField
