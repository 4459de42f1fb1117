#include "app/paso4/ListaRecientes.h"

#include "core/base/ErrorEjecucion.h"
#include "core/base/ErrorLog.h"
#include "core/base/Lenguaje.h"
#include "core/proyecto/Recientes.h"
#include "platform/Escritorio.h"
#include "platform/MsgBox.h"
#include "widgets/ListaReporte/ListaReporte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <algorithm>
#include <sys/stat.h>

namespace {

enum Columna { Posicion = 0, Nombre = 1, Ubicacion = 2, Fecha = 3, Comentario = 4 };

struct TituloColumna {
    const char16_t* espanol;
    const char16_t* ingles;
    double ancho;
};

const TituloColumna kColumnas[] = {
    {u"Posici\u00F3n", u"Positi\u00F3n", 700}, {u"Nombre archivo", u"File name", 1500},
    {u"Ubicaci\u00F3n", u"Location", 3000},    {u"Fecha Creado", u"Created Date", 1200},
    {u"Comentario", u"Commentary", 5000},
};

// Column i's title (1-based) in the language in force.
QString tituloColumna(int i) {
    const TituloColumna& c = kColumnas[i - 1];
    return TextoIdioma(QStringLiteral("ListView1Columna%1").arg(i), QString::fromUtf16(c.espanol),
                       QString::fromUtf16(c.ingles));
}

EntradaReciente entradaDeFila(const ListaReporte& lista, int i) {
    EntradaReciente e;
    e.nombre = lista.subItem(i, Nombre);
    e.ubicacion = lista.subItem(i, Ubicacion);
    return e;
}

// What stands at an entry's path, as far as opening it goes.
enum class ClaseEntrada { Falta, Plantilla, Carpeta, Fifo, Dispositivo, Otra };

// Only what the list was made for is opened: the written merge data files and their folders. An edited
// recientes.ini must not be able to start a program, nor hang the desktop on a pipe or a device.
ClaseEntrada claseEntrada(const QString& ruta) {
    struct stat datos {};
    if (::stat(QFile::encodeName(ruta).constData(), &datos) != 0) {
        return ClaseEntrada::Falta;
    }
    if (S_ISDIR(datos.st_mode)) {
        return ClaseEntrada::Carpeta;
    }
    if (S_ISFIFO(datos.st_mode)) {
        return ClaseEntrada::Fifo;
    }
    if (S_ISCHR(datos.st_mode) || S_ISBLK(datos.st_mode)) {
        return ClaseEntrada::Dispositivo;
    }
    const QString ext = QFileInfo(ruta).suffix();
    const bool plantilla = ext.compare(QStringLiteral("txt"), Qt::CaseInsensitive) == 0 ||
                           ext.compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0;
    return S_ISREG(datos.st_mode) && plantilla ? ClaseEntrada::Plantilla : ClaseEntrada::Otra;
}

// The message for an entry that is there but is not opened.
QString textoNoSeAbre(ClaseEntrada clase) {
    switch (clase) {
    case ClaseEntrada::Fifo:
        return Mensaje(QStringLiteral("Msg105"));
    case ClaseEntrada::Dispositivo:
        return Mensaje(QStringLiteral("Msg106"));
    default:
        return Mensaje(QStringLiteral("Msg107"));
    }
}

} // namespace

ListaRecientes::ListaRecientes(ListaReporte* ListView1) : m_lista(ListView1) {}

void ListaRecientes::PrepararListaRecientes(const QString& texto) {
    if (texto.isEmpty()) {
        m_lista->limpiar();
    }
    m_lista->setCasillas(false);
    m_lista->setSeleccionMultiple(true);
    m_lista->limpiarColumnas();
    for (const TituloColumna& c : kColumnas) {
        m_lista->agregarColumna(tituloColumna(m_lista->cantidadColumnas() + 1), c.ancho);
        // A title longer than its column in this language widens the column rather than being cut.
        const int i = m_lista->cantidadColumnas();
        m_lista->setAnchoColumna(i, std::max(c.ancho, m_lista->anchoTitulo(i)));
    }
    CargarArchivosRecientes();
}

void ListaRecientes::AplicarTextosIdioma() {
    for (int i = 1; i <= std::min<int>(m_lista->cantidadColumnas(), int(std::size(kColumnas))); ++i) {
        m_lista->setTextoColumna(i, tituloColumna(i));
    }
}

void ListaRecientes::CargarArchivosRecientes() {
    if (!ReordenarRecientes()) {
        // The list still shows what the file holds; only its compacted copy was not saved.
        RegistrarError(QStringLiteral("frmMain"), QStringLiteral("CargarArchivosRecientes"),
                       ErrorEjecucion(ErrorEjecucion::ErrorAccesoRuta));
    }
    m_lista->limpiar();
    const std::vector<EntradaReciente> entradas = LeerRecientes();
    // Rows go in unsorted and the list is sorted once at the end, as a sorted list would show them.
    const bool ordenado = m_lista->ordenado();
    m_lista->setOrdenado(false);
    int lugar = 1;
    for (auto it = entradas.rbegin(); it != entradas.rend(); ++it) {
        AddListViewLine(*m_lista, {QString::number(lugar++), it->nombre, it->ubicacion, it->fecha, it->comentario});
    }
    if (ordenado) {
        m_lista->setOrdenado(true);
    }
}

void ListaRecientes::AddListViewLine(ListaReporte& lista, const QStringList& valores) {
    if (valores.isEmpty()) {
        return;
    }
    const int i = lista.agregar(valores.constFirst());
    for (qsizetype j = 1; j < valores.size(); ++j) {
        lista.setSubItem(i, int(j), valores[j]);
    }
}

void ListaRecientes::Command3_Click() {
    try {
        std::vector<int> elegidas;
        for (int i = m_lista->cantidad(); i >= 1; --i) {
            if (m_lista->seleccionado(i)) {
                elegidas.push_back(i);
            }
        }
        if (elegidas.empty()) {
            return;
        }
        const QString pregunta = MensajeO(
            QStringLiteral("Msg071"),
            QStringLiteral("\u00BFEsta seguro de querer eliminar el/los elementos seleccionados de la lista de "
                           "archivos recientes?."));
        if (MsgBox(pregunta, vbYesNo | vbCritical) != vbYes) {
            return;
        }
        std::vector<EntradaReciente> quitar;
        for (const int i : elegidas) { // from the last row up, so the positions still to go stay valid
            quitar.push_back(entradaDeFila(*m_lista, i));
            m_lista->quitar(i);
        }
        if (!QuitarRecientes(quitar)) {
            RegistrarError(QStringLiteral("frmMain"), QStringLiteral("Command3_Click"),
                           ErrorEjecucion(ErrorEjecucion::ErrorAccesoRuta));
        }
    } catch (const ErrorEjecucion&) {
        // a failing step ends the button's action quietly
    }
}

void ListaRecientes::Command4_Click() {
    try {
        const int i = m_lista->itemSeleccionado();
        if (i < 1) {
            return;
        }
        const QString carpeta = m_lista->subItem(i, Ubicacion);
        const QString nombre = m_lista->subItem(i, Nombre);
        const QString ruta = QDir(carpeta).filePath(nombre);
        // An entry without its folder would name a file of whatever folder the program runs in.
        const ClaseEntrada clase =
            !nombre.isEmpty() && QDir::isAbsolutePath(carpeta) ? claseEntrada(ruta) : ClaseEntrada::Falta;
        if (clase == ClaseEntrada::Plantilla || clase == ClaseEntrada::Carpeta) {
            if (!AbrirConEscritorio(ruta)) {
                MsgBox(Mensaje(QStringLiteral("Msg104")) + QStringLiteral("\r\n") + ruta, vbOKOnly | vbExclamation);
            }
            return;
        }
        if (clase != ClaseEntrada::Falta) {
            MsgBox(ruta + QStringLiteral("\r\n") + textoNoSeAbre(clase), vbOKOnly | vbExclamation);
            return;
        }
        const QString pregunta =
            MensajeO(QStringLiteral("Msg072"),
                     QStringLiteral("El archivo no se encuentra o fue removido!. \u00BFDesea removerlo de la lista?."));
        if (MsgBox(pregunta, vbYesNo | vbInformation) == vbYes) {
            Command3_Click();
        }
    } catch (const ErrorEjecucion&) {
        // a failing step ends the button's action quietly
    }
}

void ListaRecientes::Command5_Click() {
    if (m_lista->cantidad() == 0) {
        return;
    }
    const QString pregunta = MensajeO(
        QStringLiteral("Msg073"),
        QStringLiteral("\u00BFEsta seguro de querer eliminar todos los elementos de la lista de archivos recientes?."));
    if (MsgBox(pregunta, vbYesNo | vbCritical) != vbYes) {
        return;
    }
    m_lista->limpiar();
    BorrarRecientes();
}

void ListaRecientes::ListView1_ColumnClick(int columna) {
    m_lista->setClaveOrden(columna);
    if (m_ordenAscendente) {
        m_lista->setOrdenDescendente(false);
        m_ordenAscendente = false;
    } else {
        m_ordenAscendente = true;
        m_lista->setOrdenDescendente(true);
    }
    m_lista->setOrdenado(true);
}
