/*
 * Tests LeerINI, EscribirINI, LeerSeccionesINI and BorrarSeccionINI on files in temporary folders.
 * A missing file, section or key reads as 'Vacio' (kVacio), while a key with an empty value reads
 * as an empty string. Writing the value already held leaves the bytes alone; other writes trim
 * outer blanks and turn line breaks into spaces. A table of unreadable entries shows that reads
 * give nothing and that writes fail without touching the entry. The last test checks that a kept
 * parse never hides a change on disk.
 */
#include "core/base/INI.h"
#include "core/base/AppFolders.h"
#include "core/base/LecturaSegura.h"
#include "support/CarpetaTemporal.h"
#include "support/FifoVigilada.h"
#include "support/LecturaNegada.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

TEST(INI, LeerINIMissingFileSectionOrKeyReadsVacioAndEmptyReadsEmpty) {
    CarpetaTemporal dir;
    const QString ruta = dir.escribir(QStringLiteral("a.ini"), "[S]\r\nvacia=\r\nk=v\r\n");
    // A present but empty key gives an empty string, which is distinct from the 'Vacio' returned
    // when the key, section or file is absent.
    EXPECT_EQ(LeerINI(QStringLiteral("S"), QStringLiteral("vacia"), ruta), QString());
    EXPECT_EQ(LeerINI(QStringLiteral("S"), QStringLiteral("falta"), ruta), QStringLiteral("Vacio"));
    EXPECT_EQ(LeerINI(QStringLiteral("X"), QStringLiteral("k"), ruta), QStringLiteral("Vacio"));
    EXPECT_EQ(LeerINI(QStringLiteral("S"), QStringLiteral("k"), dir.ruta(QStringLiteral("no.ini"))),
              QStringLiteral("Vacio"));
}

TEST(INI, LeerINIReturnsLongValuesWhole) {
    CarpetaTemporal dir;
    const QString ruta = dir.ruta(QStringLiteral("largo.ini"));
    // A 3000-character value must come back whole from LeerINI.
    const QString largo(3000, u'S');
    EscribirINI(QStringLiteral("S"), QStringLiteral("k"), largo, ruta);
    EXPECT_EQ(LeerINI(QStringLiteral("S"), QStringLiteral("k"), ruta), largo);
}

TEST(INI, EscribirINIOuterBlanksAreLostAndLineBreaksBecomeSpaces) {
    CarpetaTemporal dir;
    const QString ruta = dir.ruta(QStringLiteral("b.ini"));
    // The write succeeds, but the leading space is not kept: the value reads back as 'hola'.
    EXPECT_TRUE(EscribirINI(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral(" hola"), ruta));
    EXPECT_EQ(LeerINI(QStringLiteral("S"), QStringLiteral("k"), ruta), QStringLiteral("hola"));
    EscribirINI(QStringLiteral("S"), QStringLiteral("k2"), QStringLiteral("a\r\n[X]\nb=c"), ruta);
    // Each \r and \n becomes a space, so '\r\n' gives two spaces. The '[X]' text therefore cannot
    // start a new section, as the section list confirms.
    EXPECT_EQ(LeerINI(QStringLiteral("S"), QStringLiteral("k2"), ruta), QStringLiteral("a  [X] b=c"));
    EXPECT_EQ(LeerSeccionesINI(ruta), QStringList({QStringLiteral("S")}));
}

TEST(INI, EscribirINIEmptyPathStandsForConfigIniAndIsWrittenBack) {
    QString ruta;
    // ruta is passed by reference: when it is empty, config.ini is used and its path is written
    // back into ruta.
    EscribirINI(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v"), ruta);
    EXPECT_EQ(ruta, RutaConfig());
    EXPECT_EQ(LeerINI(QStringLiteral("S"), QStringLiteral("k"), RutaConfig()), QStringLiteral("v"));
}

TEST(INI, LeerSeccionesINISectionsInFileOrderAndEmptyForMissingFiles) {
    CarpetaTemporal dir;
    // Sections come in file order, including sections with no keys such as A and C.
    EXPECT_EQ(LeerSeccionesINI(dir.escribir(QStringLiteral("abc.ini"), "[A]\r\n[B]\r\nx=1\r\n[C]\r\n")),
              QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_EQ(LeerSeccionesINI(dir.escribir(QStringLiteral("a.ini"), "[A]\r\n")), QStringList({QStringLiteral("A")}));
    EXPECT_TRUE(LeerSeccionesINI(dir.escribir(QStringLiteral("none.ini"), "x=1\r\n")).isEmpty());
    EXPECT_TRUE(LeerSeccionesINI(dir.ruta(QStringLiteral("missing.ini"))).isEmpty());
}

TEST(INI, BorrarSeccionINIRemovesTheSectionWithItsKeys) {
    CarpetaTemporal dir;
    const QString ruta = dir.escribir(QStringLiteral("d.ini"), "[A]\r\nk=1\r\n[B]\r\nk=2\r\n");
    // The section name matches regardless of case. Every line of [A] goes, and [B] is left byte
    // for byte.
    BorrarSeccionINI(QStringLiteral("a"), ruta);
    EXPECT_EQ(LeerINI(QStringLiteral("A"), QStringLiteral("k"), ruta), QStringLiteral("Vacio"));
    EXPECT_EQ(leerArchivo(ruta), QByteArray("[B]\r\nk=2\r\n"));
}

// Writing the value a file already holds leaves the file as it is (no save); anything else is written.
TEST(INI, EscribirINITheValueAlreadyHeldLeavesTheFileUntouched) {
    CarpetaTemporal dir;
    // LF line endings and blanks around '='. The first two writes match what is already held,
    // comparing names without regard to case, so the bytes must stay exactly these.
    const QByteArray amano("[S]\nk = v\nvacia=\n");
    const QString ruta = dir.escribir(QStringLiteral("c.ini"), amano);
    EXPECT_TRUE(EscribirINI(QStringLiteral("s"), QStringLiteral("K"), QStringLiteral("v"), ruta));
    EXPECT_TRUE(EscribirINI(QStringLiteral("S"), QStringLiteral("vacia"), QString(), ruta));
    EXPECT_EQ(leerArchivo(ruta), amano);

    // An absent key is not already held even when the value is empty: it is added, and it then
    // reads as empty rather than 'Vacio'.
    EXPECT_TRUE(EscribirINI(QStringLiteral("S"), QStringLiteral("falta"), QString(), ruta));
    EXPECT_EQ(LeerINI(QStringLiteral("S"), QStringLiteral("falta"), ruta), QString());
    EXPECT_TRUE(EscribirINI(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("w"), ruta));
    EXPECT_EQ(LeerINI(QStringLiteral("S"), QStringLiteral("k"), ruta), QStringLiteral("w"));
}

namespace {

// What a settings file is when a change to it must fail and leave it as it was.
struct Ilegible {
    // Label shown with each failing expectation.
    const char* caso;
    // Puts it in place at `ruta`; what it returns keeps it so until it goes.
    std::function<std::shared_ptr<void>(const QString& ruta)> preparar;
    // Whether the entry is still what was put there.
    std::function<bool(const QString& ruta)> intacto;
};

// The bytes that the 'mode 0200' case writes and then expects back unchanged.
const QByteArray kAjustes("[Configuraci\xF3n]\r\nLenguaje=vqzIng.ini\r\nUnicode=1\r\nSeleccion=1\r\n"
                          "[Archivo]\r\nReciente=/home/ana/plantillas/2024\r\n[Asignar]\r\nTipo=0\r\n");

bool mismosBytes(const QString& ruta) {
    QFile f(ruta);
    // Read with the rights back, as the user who fixes the mode later would.
    return f.open(QIODevice::ReadOnly) && f.readAll() == kAjustes;
}

std::vector<Ilegible> ilegibles() {
    const auto escribir = [](const QString& ruta) {
        QFile f(ruta);
        // True only when every byte was written.
        return f.open(QIODevice::WriteOnly) && f.write(kAjustes) == kAjustes.size();
    };
    // Builds an intacto check: the entry must still be a symbolic link whose target is destino.
    const auto enlaceA = [](const char* destino) {
        return [destino](const QString& ruta) {
            return QFileInfo(ruta).isSymLink() && QFileInfo(ruta).symLinkTarget() == QString::fromLatin1(destino);
        };
    };
    return {
        {"mode 0200",
         [escribir](const QString& ruta) -> std::shared_ptr<void> {
             EXPECT_TRUE(escribir(ruta));
             // The guard is returned so the file stays unreadable until the caller drops it.
             auto negada = std::make_shared<LecturaNegada>(ruta);
             EXPECT_TRUE(negada->vigente());
             return negada;
         },
         [](const QString& ruta) { return mismosBytes(ruta); }},
        // The kernel fails the first read of this file with EIO, for root too.
        {"read error",
         [](const QString& ruta) -> std::shared_ptr<void> {
             // Only a link is made here; intacto checks that it still points at /proc/self/mem.
             EXPECT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), ruta));
             return nullptr;
         },
         enlaceA("/proc/self/mem")},
        {"FIFO",
         [](const QString& ruta) -> std::shared_ptr<void> {
             // Returned to stay alive through the calls. The test later asks tuvoQueSoltar whether
             // the FIFO was opened and waited on.
             auto fifo = std::make_shared<FifoVigilada>(ruta, 5);
             EXPECT_TRUE(fifo->creada());
             return fifo;
         },
         [](const QString& ruta) {
             struct stat s {};
             // lstat looks at the entry itself, which must still be a FIFO and not a file written
             // in its place.
             return ::lstat(QFile::encodeName(ruta).constData(), &s) == 0 && S_ISFIFO(s.st_mode);
         }},
        {"link to a device",
         [](const QString& ruta) -> std::shared_ptr<void> {
             // The device path comes from DispositivoCeros for this folder. An entry named 'ceros'
             // is therefore allowed to remain beside config.ini below.
             const QString ceros = DispositivoCeros(QFileInfo(ruta).absolutePath());
             EXPECT_FALSE(ceros.isEmpty());
             EXPECT_TRUE(QFile::link(ceros, ruta));
             return nullptr;
         },
         [](const QString& ruta) {
             struct stat s {};
             // stat follows the link to a character device, while isSymLink confirms that the
             // entry is still the link and not a file written over it.
             return ::stat(QFile::encodeName(ruta).constData(), &s) == 0 && S_ISCHR(s.st_mode) &&
                    QFileInfo(ruta).isSymLink();
         }},
        {"folder",
         [](const QString& ruta) -> std::shared_ptr<void> {
             EXPECT_TRUE(QDir().mkdir(ruta));
             return nullptr;
         },
         [](const QString& ruta) { return QFileInfo(ruta).isDir(); }},
        {"over the size cap",
         [escribir](const QString& ruta) -> std::shared_ptr<void> {
             EXPECT_TRUE(escribir(ruta));
             // One byte past LecturaSegura::kMaximoAjustes, so the file must be refused on its
             // size alone.
             EXPECT_TRUE(QFile(ruta).resize(LecturaSegura::kMaximoAjustes + 1));
             return nullptr;
         },
         [](const QString& ruta) { return QFileInfo(ruta).size() == LecturaSegura::kMaximoAjustes + 1; }},
    };
}

} // namespace

TEST(INI, EscribirINIAFileThatCannotBeReadIsNeverWrittenAndTheFailureIsReported) {
    for (const Ilegible& k : ilegibles()) {
        CarpetaTemporal dir;
        const QString ruta = dir.ruta(QStringLiteral("config.ini"));
        {
            // guarda keeps whatever preparar made alive until the block ends. The denied read or
            // the FIFO is therefore released before intacto runs.
            const std::shared_ptr<void> guarda = k.preparar(ruta);
            // Every unreadable kind reads as kVacio and lists no sections.
            EXPECT_EQ(LeerINI(QStringLiteral("Configuraci\u00F3n"), QStringLiteral("Lenguaje"), ruta), kVacio)
                << k.caso;
            EXPECT_TRUE(LeerSeccionesINI(ruta).isEmpty()) << k.caso;
            // Both changes must report failure instead of writing a fresh file over contents that
            // could not be read.
            EXPECT_FALSE(EscribirINI(QStringLiteral("Configuraci\u00F3n"), QStringLiteral("Lenguaje"),
                                     QStringLiteral("vqzEsp.ini"), ruta))
                << k.caso;
            EXPECT_FALSE(BorrarSeccionINI(QStringLiteral("Asignar"), ruta)) << k.caso;
            // Only the FIFO case returns a FifoVigilada, so the cast is valid just there.
            if (std::string(k.caso) == "FIFO") {
                EXPECT_FALSE(std::static_pointer_cast<FifoVigilada>(guarda)->tuvoQueSoltar())
                    << "the FIFO was opened and waited on";
            }
        }
        EXPECT_TRUE(k.intacto(ruta)) << k.caso;
        // No temporary file left beside it either.
        QStringList quedan =
            QDir(dir.ruta()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        // 'ceros' is the device that the link case points to; it is expected to stay.
        quedan.removeAll(QStringLiteral("ceros"));
        EXPECT_EQ(quedan, QStringList{QStringLiteral("config.ini")}) << k.caso;
    }
}

// Lookups keep a parsed file while it stays the same on disk: every kind of change is still seen.
TEST(INI, LeerINISeesAFileChangedAfterALookupEvenWithItsOldTimesAndSize) {
    CarpetaTemporal dir;
    const QString ruta = dir.escribir(QStringLiteral("l.ini"), "[S]\r\nk=antes\r\n");
    // An hour back, so rewriting and then calling ponerViejo restores the same modification time.
    // A check on that time alone would then miss the change.
    const QDateTime viejo = QDateTime::currentDateTime().addSecs(-3600);
    const auto ponerViejo = [&] {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(viejo, QFileDevice::FileModificationTime));
    };
    ponerViejo();
    EXPECT_EQ(LeerINI(QStringLiteral("S"), QStringLiteral("k"), ruta), QStringLiteral("antes"));
    // The second lookup may be answered from the kept parse, and it must give the same value.
    EXPECT_EQ(LeerINI(QStringLiteral("S"), QStringLiteral("k"), ruta), QStringLiteral("antes"));
    // Same size, modification time put back: only the change time tells.
    dir.escribir(QStringLiteral("l.ini"), "[S]\r\nk=luego\r\n");
    ponerViejo();
    // 'antes' and 'luego' have the same length, so size and modification time both match what was
    // kept.
    EXPECT_EQ(LeerINI(QStringLiteral("S"), QStringLiteral("k"), ruta), QStringLiteral("luego"));
    // Replaced by another file through a rename, as a save does.
    const QString otra = dir.escribir(QStringLiteral("otra.ini"), "[S]\r\nk=otra\r\n");
    ASSERT_TRUE(QFile::remove(ruta));
    // After the rename, the path names a different file, which the next lookup must read.
    ASSERT_TRUE(QFile::rename(otra, ruta));
    EXPECT_EQ(LeerINI(QStringLiteral("S"), QStringLiteral("k"), ruta), QStringLiteral("otra"));
    ASSERT_TRUE(QFile::remove(ruta));
    // Once the file is deleted, the kept parse must not answer: the lookup gives 'Vacio'.
    EXPECT_EQ(LeerINI(QStringLiteral("S"), QStringLiteral("k"), ruta), QStringLiteral("Vacio"));
}
