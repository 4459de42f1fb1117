// Goes through the real control library: registered by the registration tool, loaded by ProgID.
#include "core/base/AppFolders.h"
#include "core/base/ErrorEjecucion.h"
#include "core/base/INI.h"
#include "platform/AnfitrionControles.h"
#include "platform/BolsaAjustes.h"
#include "platform/MsgBox.h"
#include "platform/QuillEditHost.h"
#include "platform/Registro.h"
#include "support/CarpetaTemporal.h"
#include "widgets/common/SeleccionarTodo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <memory>

using namespace QuillField;

namespace {

QString rutaBiblioteca() {
    return RutaPrograma(QStringLiteral("libQuillField.so"));
}

// Runs the registration tool from the program folder and waits up to 30 seconds. It returns -1 on
// a timeout or a crash, otherwise the tool's exit code: 0 on success, 2 for bad arguments and 1
// for a missing library in the tests below.
int registrar(const QStringList& argumentos) {
    QProcess p;
    p.start(RutaPrograma(QStringLiteral("quillreg")), argumentos);
    if (!p.waitForFinished(30000)) {
        return -1;
    }
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// DllCanUnloadNow of the library, asked through a handle of our own.
Resultado puedeDescargar() {
    // Opening the same library file again gives the copy already loaded in this process, if there
    // is one, so the answer covers the host's live instances. `dlclose` then drops only this extra
    // reference. A failed open or a missing export both give E_FAIL.
    void* b = dlopen(QFile::encodeName(rutaBiblioteca()).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!b) {
        return E_FAIL;
    }
    const auto f = reinterpret_cast<FnDllCanUnloadNow>(dlsym(b, "DllCanUnloadNow"));
    const Resultado r = f ? f() : E_FAIL;
    dlclose(b);
    return r;
}

// The program folder moved elsewhere for one test.
struct ProgramaEn {
    // Points the program folder at `carpeta` for as long as the object lives, and calls
    // setCarpetaPrograma with an empty QString when it goes out of scope.
    explicit ProgramaEn(const QString& carpeta) { setCarpetaPrograma(carpeta); }
    ~ProgramaEn() { setCarpetaPrograma(QString()); }
};

// The machine-wide store's path of the in-process server entry of the control's class.
const QString kInprocMaquina =
    QStringLiteral("HKEY_LOCAL_MACHINE/Software/Classes/CLSID/{D9D9AC48-0434-461A-9BBA-8FCDDE4314E7}/InprocServer32");

QLineEdit* cajaDe(QuillEditHost* host) {
    // The text box inside the hosted control, used to type keys into it.
    return host->findChild<QLineEdit*>();
}

} // namespace

class Anfitrion : public ::testing::Test {
protected:
    Anfitrion() {
        // Each test starts with fresh data, which the fresh-user test below depends on when it
        // asserts that no user store exists.
        CarpetaTemporal::limpiarDatos();
        ventana.resize(400, 300);
        ventana.show();
    }
    // Unregisters for the user after every test, even one that stopped at a failed ASSERT, so a
    // registration made in one test does not carry over to the next.
    ~Anfitrion() override { registrar({rutaBiblioteca(), QStringLiteral("/u")}); }

    MsgBoxGuion guion;
    QWidget ventana;
};

TEST_F(Anfitrion, RegisterCreateByProgIdStopAKeyUnregisterAndFailWithTheMessage) {
    // Only a bare file name is registered, yet the recorded path reads back as the library's
    // canonical absolute path.
    ASSERT_EQ(registrar({QStringLiteral("libQuillField.so")}), 0);
    EXPECT_EQ(AnfitrionControles::RutaRegistrada(QStringLiteral("QuillField.QuillEdit")),
              QFileInfo(rutaBiblioteca()).canonicalFilePath());
    {
        // Kept in an inner scope, so the host is destroyed before the unload checks that follow
        // it.
        std::unique_ptr<QuillEditHost> host(CrearQuillEdit(&ventana, QStringLiteral("txFolder")));
        ASSERT_TRUE(host->valido());
        EXPECT_EQ(host->objectName(), QStringLiteral("txFolder"));
        EXPECT_TRUE(guion.mostrados().empty());
        EXPECT_EQ(host->Text(), QStringLiteral("texto"));
        EXPECT_TRUE(AnfitrionControles::instancia().cargada(rutaBiblioteca()));

        int cambios = 0;
        QObject::connect(host.get(), &QuillEditHost::Change, host.get(), [&] { ++cambios; });
        // The handler takes the key by reference and zeroes 'x' to cancel it. The direct
        // connection makes it run inside the emit, so the change is seen before the key is
        // applied.
        QObject::connect(
            host.get(), &QuillEditHost::KeyPress, host.get(),
            [](int16_t& KeyAscii) {
                if (KeyAscii == 'x') {
                    KeyAscii = 0;
                }
            },
            Qt::DirectConnection);
        host->setText(QString());
        QTest::keyClicks(cajaDe(host.get()), QStringLiteral("axb"));
        EXPECT_EQ(host->Text(), QStringLiteral("ab"));
        // Three changes are expected: clearing "texto", then "a" and "b". The cancelled "x" adds
        // none.
        EXPECT_EQ(cambios, 3);
        // While an instance lives the library refuses to go.
        EXPECT_EQ(puedeDescargar(), S_FALSE);
    }
    // The last instance gone, the host unloaded it.
    EXPECT_FALSE(AnfitrionControles::instancia().cargada(rutaBiblioteca()));
    EXPECT_EQ(puedeDescargar(), S_OK);
    {
        // Loaded again for the next window; closing that window releases its controls.
        auto* otraVentana = new QWidget();
        // The returned hosts are not kept: they are children of `otraVentana` and are deleted with
        // it. The library is unloaded once both are gone.
        CrearQuillEdit(otraVentana, QStringLiteral("txFolder"));
        CrearQuillEdit(otraVentana, QStringLiteral("txtEdit"));
        EXPECT_TRUE(AnfitrionControles::instancia().cargada(rutaBiblioteca()));
        delete otraVentana;
        EXPECT_FALSE(AnfitrionControles::instancia().cargada(rutaBiblioteca()));
    }

    ASSERT_EQ(registrar({rutaBiblioteca(), QStringLiteral("/u")}), 0);
    // Neither the user's store nor a machine-wide one holds the class.
    CarpetaTemporal sinRegistro;
    ProgramaEn programa(sinRegistro.ruta());
    // The fixture's destructor already unregisters, but here the program folder also points at an
    // empty folder, so no machine store is found either.
    std::unique_ptr<QuillEditHost> host(CrearQuillEdit(&ventana, QStringLiteral("txEdit")));
    EXPECT_FALSE(host->valido());
    ASSERT_EQ(guion.mostrados().size(), 1u);
    EXPECT_TRUE(guion.mostrados()[0].texto.contains(QStringLiteral("QuillField.QuillEdit")));
    EXPECT_TRUE(guion.mostrados()[0].texto.contains(QStringLiteral("no está registrado")));
    EXPECT_EQ(guion.mostrados()[0].estilo, vbCritical);
    // An empty host reads as empty and takes values without failing.
    EXPECT_EQ(host->Text(), QString());
    host->setText(QStringLiteral("x"));
    // The other controls of the window do not repeat the message.
    std::unique_ptr<QuillEditHost> otro(CrearQuillEdit(&ventana, QStringLiteral("txPred")));
    EXPECT_EQ(guion.mostrados().size(), 1u);
}

TEST_F(Anfitrion, HostPropertiesSelectionFocusAndSettings) {
    ASSERT_EQ(registrar({rutaBiblioteca()}), 0);
    std::unique_ptr<QuillEditHost> host(CrearQuillEdit(&ventana, QStringLiteral("txPred")));
    ASSERT_TRUE(host->valido());
    host->setText(QStringLiteral("Campo"));
    SeleccionarTodo(host.get());
    EXPECT_EQ(host->SelText(), QStringLiteral("Campo"));
    // 5 is the length of "Campo", all of which is selected.
    EXPECT_EQ(host->property("SelLength").toInt(), 5);

    QStringList cambiadas;
    QObject::connect(host.get(), &QuillEditHost::propiedadCambiada, host.get(),
                     [&](const QString& n) { cambiadas.append(n); });
    host->setBorderColor(0x00804000);
    // Setting one property emits `propiedadCambiada` once, carrying its name.
    EXPECT_EQ(cambiadas, QStringList{QStringLiteral("BorderColor")});
    // A negative maximum length and an unknown property name both raise ErrorEjecucion.
    EXPECT_THROW(host->setMaxLength(-1), ErrorEjecucion);
    EXPECT_THROW(host->escribir(QStringLiteral("NoExiste"), 1), ErrorEjecucion);
    // The lower-case "caption" is accepted by `escribir`, which matches property names without
    // regard to case.
    host->escribir(QStringLiteral("caption"), QStringLiteral("Prefijo"));
    EXPECT_EQ(host->leer(QStringLiteral("BorderColor")).toUInt(), 0x00804000u);

    // `Enabled()` and the widget's own `isEnabled()` move together.
    host->setEnabled(false);
    EXPECT_FALSE(host->Enabled());
    EXPECT_FALSE(host->isEnabled());
    host->setEnabled(true);
    EXPECT_TRUE(host->Enabled());

    // Settings saved from one host come back in another.
    host->setBorderStyle(1);
    host->setCaption(QStringLiteral("Prefijo"));
    BolsaAjustes bolsa;
    // The text, caption and border colour written into the bag are all read back by a second host.
    host->WriteProperties(bolsa);
    std::unique_ptr<QuillEditHost> copia(CrearQuillEdit(&ventana, QStringLiteral("txEdit")));
    copia->ReadProperties(bolsa);
    EXPECT_EQ(copia->Caption(), QStringLiteral("Prefijo"));
    EXPECT_EQ(copia->Text(), QStringLiteral("Campo"));
    EXPECT_EQ(copia->BorderColor(), 0x00804000u);

    // A control placed with the settings its window keeps: without "Enabled" it starts disabled.
    BolsaAjustes diseno;
    diseno.poner(QStringLiteral("Text"), QStringLiteral("#"));
    diseno.poner(QStringLiteral("BorderStyle"), 1);
    std::unique_ptr<QuillEditHost> txPred(CrearQuillEdit(&ventana, QStringLiteral("txPred"), diseno));
    EXPECT_EQ(txPred->Text(), QStringLiteral("#"));
    EXPECT_EQ(txPred->BorderStyle(), 1);
    EXPECT_FALSE(txPred->Enabled());
    EXPECT_TRUE(txPred->SeleccionarEntrar());

    // The host fills itself with the control, whatever its size.
    host->setGeometry(10, 10, 300, 60);
    // The host's 300×60 rectangle at (10,10) becomes the inner window's rectangle at (0,0), of the
    // same size.
    EXPECT_EQ(host->quill()->Ventana()->geometry(), QRect(0, 0, 300, 60));
    // Focus given to the host is passed on to the inner window.
    EXPECT_EQ(host->focusProxy(), host->quill()->Ventana());
}

TEST_F(Anfitrion, ALibraryOutsideTheProgramFolderIsNotLoaded) {
    ASSERT_EQ(registrar({rutaBiblioteca()}), 0);
    CarpetaTemporal otra;
    const QString copia = otra.ruta(QStringLiteral("libQuillField.so"));
    ASSERT_TRUE(QFile::copy(rutaBiblioteca(), copia));
    // The user's store is made to point at a copy of the library placed in a temporary folder,
    // outside the program folder.
    EscribirRegistro(
        QStringLiteral(
            "HKEY_CURRENT_USER/Software/Classes/CLSID/{D9D9AC48-0434-461A-9BBA-8FCDDE4314E7}/InprocServer32"),
        QString(), copia);
    AnfitrionControles::Fallo fallo = AnfitrionControles::Fallo::Ninguno;
    EXPECT_EQ(AnfitrionControles::instancia().crearQuillEdit(QStringLiteral("QuillField.QuillEdit"), &fallo), nullptr);
    // Creation returns null and reports NoCargable. The copy is never loaded, so its code never
    // runs.
    EXPECT_EQ(fallo, AnfitrionControles::Fallo::NoCargable);
    ASSERT_EQ(guion.mostrados().size(), 1u);
    EXPECT_TRUE(guion.mostrados()[0].texto.contains(QStringLiteral("no está en la carpeta del programa")));
    EXPECT_FALSE(AnfitrionControles::instancia().cargada(copia));
}

TEST_F(Anfitrion, MessagesInEnglishWithTheEnglishLanguageFile) {
    // The language setting selects the English file, and the registration points at a library that
    // does not exist, so the failure message comes out in English.
    EscribirINI(QStringLiteral("Configuración"), QStringLiteral("Lenguaje"), QStringLiteral("vqzIng.ini"),
                RutaConfig());
    EscribirRegistro(QStringLiteral("HKEY_CURRENT_USER/Software/Classes/QuillField.QuillEdit/CLSID"), QString(),
                     QStringLiteral("{D9D9AC48-0434-461A-9BBA-8FCDDE4314E7}"));
    EscribirRegistro(
        QStringLiteral(
            "HKEY_CURRENT_USER/Software/Classes/CLSID/{D9D9AC48-0434-461A-9BBA-8FCDDE4314E7}/InprocServer32"),
        QString(), RutaPrograma(QStringLiteral("no-existe.so")));
    std::unique_ptr<QuillEditHost> host(CrearQuillEdit(&ventana, QStringLiteral("txtEdit")));
    EXPECT_FALSE(host->valido());
    ASSERT_EQ(guion.mostrados().size(), 1u);
    EXPECT_TRUE(guion.mostrados()[0].texto.startsWith(QStringLiteral("The library of the QuillField.QuillEdit")));
}

TEST_F(Anfitrion, TheRegistrationToolRefusesBadArguments) {
    // No arguments and an unknown switch give 2. A library that does not exist gives 1, and
    // nothing is written to the user's store.
    EXPECT_EQ(registrar({}), 2);
    EXPECT_EQ(registrar({rutaBiblioteca(), QStringLiteral("/x")}), 2);
    EXPECT_EQ(registrar({RutaPrograma(QStringLiteral("no-existe.so"))}), 1);
    EXPECT_FALSE(ExisteValorRegistro(QStringLiteral("HKEY_CURRENT_USER/Software/Classes/QuillField.QuillEdit/CLSID"),
                                     QString()));
}

TEST_F(Anfitrion, TheBuildWritesAReadOnlyMachineRegistrationWithARelativePath) {
    // The machine store lives beside the program, has no write permission for anyone, and holds
    // the library as a bare relative name.
    const QString almacen = RutaRegistroMaquina();
    ASSERT_TRUE(QFileInfo::exists(almacen)) << almacen.toStdString();
    EXPECT_EQ(QFileInfo(almacen).absolutePath(), QFileInfo(CarpetaPrograma()).absoluteFilePath());
    EXPECT_FALSE(QFileInfo(almacen).permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
    EXPECT_EQ(LeerRegistroEn(almacen, kInprocMaquina, QString()), QStringLiteral("libQuillField.so"));
    EXPECT_EQ(LeerRegistroEn(almacen, QStringLiteral("HKEY_LOCAL_MACHINE/Software/Classes/QuillField.QuillEdit/CLSID"),
                             QString()),
              QStringLiteral("{D9D9AC48-0434-461A-9BBA-8FCDDE4314E7}"));
    // Nothing of it lands in the user's store.
    EXPECT_FALSE(QFileInfo::exists(RutaRegistro()));
}

TEST_F(Anfitrion, WithNoStepBeforeAFreshUserGetsTheControlFromTheMachineRegistration) {
    ASSERT_FALSE(QFileInfo::exists(RutaRegistro()));
    // A relative path from the machine store is resolved against the program folder, so it matches
    // the cleaned path of the library.
    EXPECT_EQ(AnfitrionControles::RutaRegistrada(QStringLiteral("QuillField.QuillEdit")),
              QDir::cleanPath(rutaBiblioteca()));
    std::unique_ptr<QuillEditHost> host(CrearQuillEdit(&ventana, QStringLiteral("txFolder")));
    EXPECT_TRUE(host->valido());
    EXPECT_TRUE(guion.mostrados().empty());
    EXPECT_EQ(host->Text(), QStringLiteral("texto"));
}

TEST_F(Anfitrion, TheUsersRegistrationWinsOverTheMachines) {
    const QString propia = RutaPrograma(QStringLiteral("no-existe.so"));
    // The user's entry is taken even though the file it names does not exist.
    EscribirRegistro(
        QStringLiteral(
            "HKEY_CURRENT_USER/Software/Classes/CLSID/{D9D9AC48-0434-461A-9BBA-8FCDDE4314E7}/InprocServer32"),
        QString(), propia);
    EXPECT_EQ(AnfitrionControles::RutaRegistrada(QStringLiteral("QuillField.QuillEdit")), propia);
    // Unregistering for the user leaves the machine's registration in force.
    ASSERT_EQ(registrar({rutaBiblioteca(), QStringLiteral("/u")}), 0);
    // Once the user's entry is removed, the machine's registration applies again.
    EXPECT_EQ(AnfitrionControles::RutaRegistrada(QStringLiteral("QuillField.QuillEdit")),
              QDir::cleanPath(rutaBiblioteca()));
}

// A program folder elsewhere, as a moved or installed copy: the store and (maybe) a library in it.
TEST_F(Anfitrion, AMovedProgramFolderFindsItsOwnLibraryOrTellsWhatIsWrong) {
    struct Caso {
        const char* nombre;
        // The broken case checks only the message up to "(", leaving out the loader's reason that
        // follows.
        QByteArray biblioteca; // empty: the build's library is copied; "-": none
        const char* mensaje;   // empty: the control is created
    };
    const Caso casos[] = {
        {"copied", {}, ""},
        {"missing", "-",
         "No se puede cargar la biblioteca del control QuillField.QuillEdit:\n%1\n"
         "(no se encuentra el archivo)"},
        {"broken", "not a library", "No se puede cargar la biblioteca del control QuillField.QuillEdit:\n%1\n("},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Each case starts with an empty message record and a new temporary folder holding a copy
        // of the machine store.
        guion.limpiar();
        CarpetaTemporal otra;
        ASSERT_TRUE(QFile::copy(RutaRegistroMaquina(), otra.ruta(QStringLiteral("registro-maquina.ini"))));
        const QString copia = otra.ruta(QStringLiteral("libQuillField.so"));
        // An empty value copies the built library, "-" leaves the folder without one, and any
        // other value is written as the bytes of a fake library.
        if (caso.biblioteca.isEmpty()) {
            ASSERT_TRUE(QFile::copy(rutaBiblioteca(), copia));
        } else if (caso.biblioteca != "-") {
            otra.escribir(QStringLiteral("libQuillField.so"), caso.biblioteca);
        }
        ProgramaEn programa(otra.ruta());
        EXPECT_EQ(AnfitrionControles::RutaRegistrada(QStringLiteral("QuillField.QuillEdit")), QDir::cleanPath(copia));
        std::unique_ptr<QuillEditHost> host(CrearQuillEdit(&ventana, QStringLiteral("txFolder")));
        // `%1` is filled with the cleaned path of the library in the temporary folder, in native
        // separators. An empty message stays empty and marks the case where creation succeeds.
        const QString esperado = QString::fromUtf8(caso.mensaje).arg(QDir::toNativeSeparators(QDir::cleanPath(copia)));
        if (esperado.isEmpty()) {
            EXPECT_TRUE(host->valido());
            EXPECT_TRUE(guion.mostrados().empty());
        } else {
            EXPECT_FALSE(host->valido());
            ASSERT_EQ(guion.mostrados().size(), 1u);
            EXPECT_TRUE(guion.mostrados()[0].texto.startsWith(esperado)) << guion.mostrados()[0].texto.toStdString();
            EXPECT_EQ(guion.mostrados()[0].estilo, vbCritical);
        }
        host.reset();
        // The library is released after each case, so the next case loads its own copy from its
        // own folder.
        AnfitrionControles::instancia().liberarBibliotecasNoUsadas();
    }
}
