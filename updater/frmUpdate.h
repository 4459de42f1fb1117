#pragma once

#include <QByteArray>
#include <QWidget>

class QFrame;
class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;
class VigiaTransferencia;

namespace renovar {

// The update program's window: downloads the installer with a progress bar and a cancel button, checks
// its signed statement, then asks whether to run it and starts it.
class frmUpdate : public QWidget {
    Q_OBJECT
public:
    explicit frmUpdate(QWidget* parent = nullptr);
    ~frmUpdate() override;

    // Starts the download of the installer.
    void iniciarDescarga();
    void DownStatus(const QString& texto);
    void Command1_Click();

    QString lblStatus() const;
    QString captionCommand1() const;
    double anchoBarra() const { return m_anchoBarra; }
    int anchoMarco() const;
    const QString& lenguaje() const { return m_lenguaje; }
    bool descargada() const { return m_descargada; }
    // The installer's file name: the last segment of its address.
    QString nombreInstalador() const;
    // Where the verified installer was written to be started; empty until then.
    const QString& rutaInstalador() const { return m_rutaInstalador; }

    // The largest installer taken (config.ini, section "Actualizacion", key "MaximoInstaladorMiB",
    // in MiB; 512 when missing or not a positive number).
    static qint64 LimiteInstalador();

signals:
    // The program has nothing more to do: it ended, or it waits only for the window to be closed.
    void terminado();

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void Form_Load();
    bool ingles() const;
    QString textoFallo() const;
    QString textoCancelar() const;
    QString textoCerrar() const;
    void setAnchoBarra(double ancho);
    bool aplazar();
    void reanudar();
    void Inet1_Cabeceras();
    void Inet1_Datos();
    void Inet1_Terminado();
    void tiempoAgotado();
    void falloTransferencia(const QString& texto);
    void rechazar();
    void pedirFirma();
    void Firma_Cabeceras();
    void Firma_Datos();
    void Firma_Terminada();
    void verificar();
    void preguntarEjecucion();
    void ejecutarVerificado();
    void mostrarError(int numero);
    void terminar();

    QLabel* m_lblStatus;
    QFrame* m_picture2;
    QFrame* m_shape1;
    QFrame* m_shape2;
    QPushButton* m_command1;
    QNetworkAccessManager* m_inet1;
    // The installer's transfer, then its statement's.
    VigiaTransferencia* m_vigia;
    QNetworkReply* m_respuesta = nullptr;
    QNetworkReply* m_respuestaFirma = nullptr;
    // The installer stays in memory until its signature is checked; only verified bytes reach the disk.
    QByteArray m_datos;
    QByteArray m_firma;
    QString m_url;
    QString m_lenguaje;
    QString m_rutaInstalador;
    qint64 m_limite = 0;
    qint64 m_largo = 0;
    double m_anchoBarra = 0;
    bool m_cancelar = false;
    // While the cancel question is open the transfer's outcome waits for the answer.
    bool m_preguntandoCancelar = false;
    bool m_aplazado = false;
    bool m_cabecerasVistas = false;
    bool m_descargada = false;
};

} // namespace renovar
