#pragma once

#include "app/ventanas/ListaTutoriales.h"

#include <QDialog>

class McImageList;
class McListBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The tutorials browser: the list of util/tutoriales.ini with kind icons, the chosen tutorial's
// description, and a button that opens it (or its fallback address).
class frmTuto : public QDialog {
    Q_OBJECT
public:
    explicit frmTuto(QWidget* parent = nullptr);

    void lista_Click();
    void Command1_Click();
    void Command2_Click();

    McListBox* lista() const { return m_lista; }
    McImageList* McImageList1() const { return m_imagenes; }
    // The section each list row was made from.
    QString seccionDeFila(int fila) const;

private:
    void crearControles();
    void Form_Load();
    void CargarTutoriales();

    McListBox* m_lista;
    McImageList* m_imagenes;
    QFrame* m_shape1;
    QPlainTextEdit* m_text1;
    QLabel* m_label2;
    QLabel* m_label3;
    QPushButton* m_command1;
    QPushButton* m_command2;
    ListaTutoriales m_tutoriales;
};
