/*
 * Runs McListBox's folder modes against a temporary folder holding plain, hidden, extensionless
 * and executable files, plain and hidden subfolders, and a named pipe. Mode 2 lists folders and
 * mode 3 lists files. Both sort names without regard to case, and both apply the hidden and system
 * toggles. A counting icon provider checks how file icons are cached by type.
 */
#include "ListaPrueba.h"

#include "support/CarpetaTemporal.h"
#include "widgets/McListBox/ArchivosLista.h"

#include <QAbstractFileIconProvider>
#include <QDir>
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

QStringList textos(McListBox& l) {
    QStringList r;
    for (int i = 0; i < l.ListCount(); ++i) {
        r << l.List(i);
    }
    return r;
}

// A folder with visible, hidden and special entries.
class CarpetaListado : public ::testing::Test {
protected:
    void SetUp() override {
        // Each entry gets the content "x". The dot-prefixed entries are the hidden ones, and the
        // two ".exe" files take the program path of the icon cache.
        for (const char* n : {"b.txt", "a.txt", "c.dat", "Makefile", ".oculto.txt", "uno.exe", "dos.exe"}) {
            m_dir.escribir(QString::fromLatin1(n), "x");
        }
        QDir d(m_dir.ruta());
        d.mkdir(QStringLiteral("sub2"));
        d.mkdir(QStringLiteral("sub1"));
        d.mkdir(QStringLiteral(".subOculta"));
        ::mkfifo(QFile::encodeName(m_dir.ruta(QStringLiteral("tuberia"))).constData(), 0600);
    }
    QString carpeta() const { return m_dir.ruta(); }

    CarpetaTemporal m_dir;
};

// Records the name of each file whose icon is requested and returns one red 16-pixel icon, so the
// test can count fetches.
class IconosContados : public QAbstractFileIconProvider {
public:
    QIcon icon(const QFileInfo& info) const override {
        pedidos << info.fileName();
        QPixmap p(16, 16);
        p.fill(Qt::red);
        return QIcon(p);
    }
    // Mutable because icon() is const and still has to record each request.
    mutable QStringList pedidos;
};

} // namespace

TEST_F(CarpetaListado, FoldersModeListsVisibleFoldersUnlessHiddenAreShown) {
    McListBox l;
    l.setPath(carpeta());
    l.setMode(2);
    EXPECT_EQ(textos(l), (QStringList{"sub1", "sub2"}));
    l.setShowHiddenFiles(true);
    // Hidden folders join the sorted list once shown.
    EXPECT_EQ(textos(l), (QStringList{".subOculta", "sub1", "sub2"}));
}

TEST_F(CarpetaListado, FilesModeAppliesTheFilterAndTheHiddenAndSystemRules) {
    McListBox l;
    l.setPath(carpeta());
    l.setMode(3);
    // Makefile sorts between dos.exe and uno.exe, so the order ignores case. Hidden files and the
    // pipe are left out.
    EXPECT_EQ(textos(l), (QStringList{"a.txt", "b.txt", "c.dat", "dos.exe", "Makefile", "uno.exe"}));
    // An upper-case pattern still matches ".txt", so filter matching also ignores case.
    l.setFilter(QStringLiteral("*.TXT"));
    EXPECT_EQ(textos(l), (QStringList{"a.txt", "b.txt"}));
    l.setShowHiddenFiles(true);
    EXPECT_EQ(textos(l), (QStringList{".oculto.txt", "a.txt", "b.txt"}));
    // With "*.*", the presence of the pipe, whose name has no dot, depends only on the
    // system-files toggle.
    l.setFilter(QStringLiteral("*.*"));
    EXPECT_FALSE(textos(l).contains(QStringLiteral("tuberia")));
    l.setShowSystemFiles(true);
    EXPECT_TRUE(textos(l).contains(QStringLiteral("tuberia")));
}

TEST_F(CarpetaListado, MissingFolderGivesAnEmptyList) {
    McListBox l;
    l.setMode(3);
    // A path that does not exist leaves the list empty and raises no error.
    l.setPath(carpeta() + QStringLiteral("/no existe"));
    EXPECT_EQ(l.ListCount(), 0);
}

TEST_F(CarpetaListado, FilesOfOneTypeShareOneIconFetchedOnce) {
    ListaPrueba p;
    IconosContados iconos;
    // The provider is set before icons are turned on and before the listing, so every fetch goes
    // through it.
    p->setProveedorIconos(&iconos);
    p->setShowIcon(true);
    p->setPath(carpeta());
    p->setMode(3);
    // Lets the deferred refresh build the listing and its icons.
    p.procesar();
    // txt once, dat once, the extensionless file on its own; programs are never cached.
    EXPECT_EQ(iconos.pedidos.count(QStringLiteral("a.txt")) + iconos.pedidos.count(QStringLiteral("b.txt")), 1);
    EXPECT_EQ(iconos.pedidos.count(QStringLiteral("Makefile")), 1);
    // The cache holds three entries, one each for txt, dat and the extensionless file. The
    // programs are not among them.
    EXPECT_EQ(p->iconosEnCache(), 3);
    iconos.pedidos.clear();
    p->DrawList();
    // Drawing again asks only for the two programs, because they are fetched each time.
    EXPECT_EQ(iconos.pedidos, (QStringList{"dos.exe", "uno.exe"}));
    p->setIconExtractSize(1);
    // Changing the icon extract size empties the cache.
    EXPECT_EQ(p->iconosEnCache(), 0);
}
