#pragma once

class EditorTablaTexto;
class EditoresRango;
class EditoresTextos;
class frmMain;

// The range, text and series editors and the text table of step 2, made once per main window and kept
// as its children.
struct EditoresPaso2 {
    EditoresRango* rango = nullptr;
    EditoresTextos* textos = nullptr;
    EditorTablaTexto* tabla = nullptr;
};

// Gives the step 2 editors their starting state and connects their handlers; later calls return the
// editors made by the first.
EditoresPaso2 ConectarEditoresPaso2(frmMain& ventana);
