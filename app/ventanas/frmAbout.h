#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About box: product artwork, the maker's credit, the running version and the licence.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    void btAceptar_Click();
    void btLicencia_Click();

protected:
    bool event(QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void Form_Activate();

    QLabel* m_picture4;
    QLabel* m_picture1;
    QLabel* m_lbAboutBy;
    QLabel* m_lbAboutVersion;
    QPushButton* m_btLicencia;
    QPushButton* m_btAceptar;
};
