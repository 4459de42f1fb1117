#pragma once

class QWidget;

// Option buttons that exclude each other are one stop of the keyboard, and Tab lands on the checked one,
// however it came to be checked (a click, the arrows, the program): Space there then changes nothing.
// The toolkit moves the stop only when an option takes the focus, so an option checked by the program
// left Tab on the one the user last touched.
class ParadaOpciones {
public:
    // Keeps every group of options under `raiz` so, from now on.
    static void instalar(QWidget* raiz);
};
