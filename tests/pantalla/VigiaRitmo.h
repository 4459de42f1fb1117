#pragma once

#include "pantalla/PasoRitmo.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

class FinProgramaGrabado;
class GrillaTexto;
class ListaReporte;
class MsgBoxGuion;
class QWidget;
class frmMain;

// What a user relies on, checked around each step of a rhythm. Each rule has a name; a run may leave some out.
//   keys-elsewhere      a typed character changes only the cell or box that shows the caret
//   key-to-hidden       no key reaches a control that is not showing (another step's)
//   focus-astray        the focus is on a showing, enabled control of the shown step, the wizard bar or the menu
//   focus-undrawn       a button, option, check box or tab strip with the focus looks focused
//   end-unasked         the program ends only through Cancelar (chosen by the user), the close box or a Yes
//                       to the closing question
//   finish-records      a Finish writes exactly the preview's checked records in the order shown
//   finish-silent       a Finish that wrote its file tells the user
//   bare-error          no message is a bare runtime error without its cause
//   tab-leaves-table    Tab and Shift+Tab move between the table's cells, leaving it only past its ends
//   space-no-mark       Space toggles the mark of the preview's current record
//   tab-unchecked-option Tab into an option group lands on its checked option
//   names-scrolled-away the table's field names stay in view
//   stray-window        no popup stays once its list is left or hidden
//   copy-partial        Ctrl+C over a block copies the block, or says why not
//   paste-silent        Ctrl+V on the table pastes, or says why not
//   question-to-cancel  no answer to a question leaves the focus on Cancelar
class VigiaRitmo : public QObject {
public:
    struct Falla {
        std::string regla;
        std::string detalle;
    };

    VigiaRitmo(frmMain& ventana, MsgBoxGuion& guion, FinProgramaGrabado& fin, QSet<QString> omitidas);
    ~VigiaRitmo() override;

    static const QStringList& reglas();

    // Before a step. The destination a Finish would write is read here too.
    void antes();
    // Before and after each typed character of a Texto step.
    void antesDeCaracter();
    std::optional<Falla> despuesDeCaracter(const QString& caracter);
    // After the step: the first rule it broke.
    std::optional<Falla> despues(const PasoRitmo& paso, QWidget* clicado);
    // The program ended (through whatever way).
    bool terminado() const;

    // The showing controls the rhythm's clicks pick from, in a fixed order.
    std::vector<QWidget*> controlesMostrados() const;
    GrillaTexto* grillaMostrada() const;
    int paso() const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    using Contenido = QMap<QString, QString>;
    Contenido contenido() const;
    QSet<QString> permitidosAlEscribir() const;
    std::optional<Falla> comprobarFoco();
    std::optional<Falla> comprobarFin(const PasoRitmo& paso, QWidget* clicado);
    std::optional<Falla> comprobarFinal();
    std::optional<Falla> comprobarMensajes(const PasoRitmo& paso);
    std::optional<Falla> comprobarTabla(const PasoRitmo& paso);
    std::optional<Falla> comprobarPrevia(const PasoRitmo& paso);
    std::optional<Falla> comprobarVentanas();
    bool activa(const char* regla) const;
    QWidget* panelMostrado() const;
    ListaReporte* previaMostrada() const;
    QStringList filasMarcadas(ListaReporte* lista) const;

    frmMain& m_ventana;
    MsgBoxGuion& m_guion;
    FinProgramaGrabado& m_fin;
    QSet<QString> m_omitidas;

    // Before the step.
    QPointer<QWidget> m_foco;
    bool m_focoElegido = false;
    std::size_t m_mensajes = 0;
    Contenido m_contenido;
    QSet<QString> m_permitidos;
    QString m_destino;
    QByteArray m_archivo;
    bool m_existia = false;
    QStringList m_esperadas;
    QPointer<ListaReporte> m_previaVista;
    int m_filaPrevia = 0;
    bool m_marcaPrevia = false;
    QString m_portapapeles;
    int m_celdasBloque = 0;
    int m_filasBloque = 0;
    int m_columnasBloque = 0;
    bool m_tablaConFoco = false;
    bool m_ultimaCelda = false;
    bool m_primeraCelda = false;

    // During the step.
    QStringList m_teclasOcultas;
    QSet<const QWidget*> m_focoDibujado;
};
