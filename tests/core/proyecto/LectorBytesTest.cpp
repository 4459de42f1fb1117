// The reader takes a file's bytes in place; what it gives must be what the INI layer's reading of the
// same file gives, value for value.
#include "core/base/IndicePlegado.h"
#include "core/base/IniFile.h"
#include "core/base/Numeros.h"
#include "core/base/Windows1252.h"
#include "core/proyecto/EscritorProyecto.h"
#include "core/proyecto/IniEnBytes.h"
#include "core/proyecto/LectorProyecto.h"
#include "core/proyecto/MarcasProyecto.h"
#include "core/proyecto/NumerosProyecto.h"
#include "core/trabajo/DescripcionTrabajo.h"
#include "support/CarpetaTemporal.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

class LectorBytes : public ::testing::Test {
protected:
    void SetUp() override { setLocaleNumeros(QLocale(QLocale::Spanish, QLocale::Spain)); }
    void TearDown() override { restaurarLocaleNumeros(); }
    CarpetaTemporal dir;
};

// Every head value the job keeps, whether the file writes it or not.
QString cabezaEnTexto(const ClsCabezas& c) {
    return QStringList{c.nombre(),
                       c.nombre().isNull() ? QStringLiteral("null") : QStringLiteral("set"),
                       QString::number(c.min()),
                       QString::number(c.max()),
                       QString::number(c.Grados()),
                       QString::number(c.salto()),
                       QString::number(c.cifras()),
                       QString::number(c.posX(), 'g', 17),
                       QString::number(c.posY(), 'g', 17),
                       c.texAntes(),
                       c.textDespues(),
                       c.texAntesMacro(),
                       c.textDespuesMacro(),
                       c.texMacro(),
                       c.reemplazo(),
                       c.Especial()}
        .join(u'\x1F');
}

void esperarIguales(const DescripcionTrabajo& rapido, const DescripcionTrabajo& llano, const QString& caso) {
    EXPECT_EQ(rapido.tipo, llano.tipo) << caso.toStdString();
    EXPECT_EQ(rapido.cabezasNumericas, llano.cabezasNumericas) << caso.toStdString();
    EXPECT_EQ(rapido.sentido, llano.sentido) << caso.toStdString();
    // The general settings and heads as the writer keeps them.
    EXPECT_EQ(ConstruirArchivoProyecto(rapido).texto(), ConstruirArchivoProyecto(llano).texto()) << caso.toStdString();
    const AjustesGenerales& a = rapido.general;
    const AjustesGenerales& b = llano.general;
    EXPECT_TRUE(a.cifrasPrimera == b.cifrasPrimera) << caso.toStdString();
    EXPECT_EQ(a.comentario.isNull(), b.comentario.isNull()) << caso.toStdString();
    ASSERT_EQ(rapido.cabezas.size(), llano.cabezas.size()) << caso.toStdString();
    for (size_t i = 0; i < rapido.cabezas.size(); ++i) {
        EXPECT_EQ(cabezaEnTexto(*rapido.cabezas[i]), cabezaEnTexto(*llano.cabezas[i]))
            << caso.toStdString() << " " << i;
    }
    EXPECT_EQ(rapido.filas, llano.filas) << caso.toStdString();
    EXPECT_EQ(rapido.marcas, llano.marcas) << caso.toStdString();
    const EstadoLectura& l = rapido.lectura;
    const EstadoLectura& m = llano.lectura;
    EXPECT_EQ(l.existe, m.existe) << caso.toStdString();
    EXPECT_EQ(l.conTipo, m.conTipo) << caso.toStdString();
    EXPECT_EQ(l.danado, m.danado) << caso.toStdString();
    EXPECT_EQ(l.errorCabezas.has_value(), m.errorCabezas.has_value()) << caso.toStdString();
    if (l.errorCabezas && m.errorCabezas) {
        EXPECT_EQ(l.errorCabezas->numero(), m.errorCabezas->numero()) << caso.toStdString();
    }
    EXPECT_EQ(l.cabezasEsperadas, m.cabezasEsperadas) << caso.toStdString();
    EXPECT_EQ(l.camposPropios, m.camposPropios) << caso.toStdString();
    EXPECT_EQ(l.nombresCampos, m.nombresCampos) << caso.toStdString();
    EXPECT_EQ(l.especial, m.especial) << caso.toStdString();
    EXPECT_EQ(l.cabezasGuardadas, m.cabezasGuardadas) << caso.toStdString();
    EXPECT_EQ(l.paginasGuardadas, m.paginasGuardadas) << caso.toStdString();
    EXPECT_EQ(l.celdasPorFila, m.celdasPorFila) << caso.toStdString();
}

// Reads the file both ways and compares.
void compararLecturas(const QString& ruta, const QString& caso) {
    IniFile ini(ruta);
    ASSERT_TRUE(ini.cargar()) << caso.toStdString();
    esperarIguales(LeerArchivoProyecto(ruta), LeerArchivoProyecto(ini), caso);
}

} // namespace

TEST_F(LectorBytes, GoldenFilesReadAsTheIniLayerReadsThem) {
    // (limites.wqz announces a table of a billion cells the writer would spell out; a case below stands for it)
    for (const char* f : {"proyectos/numerico.vqz", "proyectos/antiguo.vqz", "proyectos/texto.wqz"}) {
        compararLecturas(rutaDatosPrueba(QString::fromLatin1(f)), QString::fromLatin1(f));
    }
}

TEST_F(LectorBytes, OddFilesReadAsTheIniLayerReadsThem) {
    // Each case is a whole file in Windows-1252 bytes.
    const QByteArray casos[] = {
        // letter case, blanks, quotes, comments, lines before any section, LF-only and CR-only ends
        "junk=1\r\n[ general ]\r\n  TIPO = numerico \r\n;Cabezas=9\r\ncabezas=\"2\"\r\nPaginas='4'\r\n"
        "[0]\r\nnombre=a\r\nMAX=5\r\nmax=7\r\nPosX= 12,5 \r\nAntes=N\xBA|x\r\nReemplazo=|\r\n"
        "[1]\nNombre= b \nMin=3\nPosY=-3.25\nTextoMacro=  \nCifras=\nDespues Macro=q\n",
        // duplicate sections (the first wins), a header without "]", a number with a leading zero
        "[General]\r\nTipo=Numerico\r\nCabezas=3\r\n[0]\r\nNombre=uno\r\n[0]\r\nNombre=otro\r\nMax=9\r\n"
        "[01]\r\nNombre=cero-uno\r\n[1\r\nNombre=sin cierre\r\n[ 2 ]\r\nNombre=dos\r\nGrados=45\r\n",
        // accented keys and section names folded ("Macro OPCI\xD3N"), characters of the 0x80 row
        "[General]\r\nTipo=Numerico\r\nMacro OPCI\xD3N=1\r\nmacro posici\xF3n x=3,5\r\nCabezas=1\r\n"
        "[\xC1rbol]\r\nx=1\r\n[0]\r\nNombre=\x80\x81\x8D\x9F\xFF\r\nAntes=\x93q\x94\r\n",
        // a value that stops the heads, the copies head
        "[General]\r\nTipo=Numerico\r\nCabezas=2\r\n[0]\r\nNombre=a\r\nGrados=x\r\n[ESPECIAL]\r\n"
        "Nombre=<ESPECIAL>\r\nMax=3\r\nEspecial=|A|B\r\n",
        "[General]\r\nTipo=Numerico\r\nCabezas=1\r\n[0]\r\nNombre=a\r\n[especial]\r\nnombre=<ESPECIAL>\r\nMax=12\r\n",
        // no count: the named run gives it; the older section's counts
        "[Num]\r\nTipo=numerico\r\nupCabezas=2\r\nupPag=7\r\n[0]\r\nNombre=a\r\n[1]\r\nNombre=b\r\n[2]\r\nNombre=c\r\n",
        "[General]\r\nTipo=Bogus\r\n[0]\r\nNombre=a\r\n",
        "[General]\r\nComentario=\r\nSalto=2\r\n",
        "",
        // text kind: rows by number in any case, duplicates, leading zeros, out of range, surplus cells
        "[General]\r\nTipo=Texto\r\nCabezas=3\r\nPaginas=5\r\n[0]\r\nNombre=c0\r\n[Grid]\r\nfila 1=a\\b\\c\r\n"
        "FILA 2=x\r\nfila 2=dup\r\nfila 03=cero\r\nfila 3=\\\\z\r\nfila 5=1\\2\\3\\4\\5\r\nfila 6=fuera\r\n"
        "fila  4=dos blancos\r\nfila 0=cero\r\ncheck=|S||N|x|S\r\n",
        "[General]\r\nTipo=Texto\r\nCabezas=2\r\nPaginas=99999\r\n[Grid]\r\nfila 99999='q\\r'\r\nfila 100000=no\r\n",
        "[General]\r\nTipo=Texto\r\nCabezas=x\r\nPaginas=-3\r\n[Grid]\r\nfila 1=a\r\n",
    };
    int n = 0;
    for (const QByteArray& bytes : casos) {
        const QString caso = QStringLiteral("case %1").arg(n++);
        compararLecturas(dir.escribir(caso + QStringLiteral(".vqz"), bytes), caso);
    }
}

TEST_F(LectorBytes, NumbersReadAsTheIniLayerReadsThemInEveryLocale) {
    // Whole numbers are read from the bytes without the locale where it takes them as they are.
    const QByteArray archivo = "[General]\r\nTipo=Numerico\r\nCabezas=9\r\n"
                               "[0]\r\nNombre=a\r\nMax=-0\r\nMin=0012\r\nsalto=-7\r\nCifras=3\r\n"
                               "[1]\r\nNombre=b\r\nMax=2147483647\r\nMin=-2147483648\r\nGrados=-32768\r\n"
                               "[2]\r\nNombre=c\r\nMax=1.000\r\nMin=1,5\r\nsalto=+4\r\n"
                               "[3]\r\nNombre=d\r\nMax=999999999999999\r\n"
                               "[4]\r\nNombre=e\r\nMax=1234567890123456\r\n"
                               "[5]\r\nNombre=f\r\nMin=-\r\n"
                               "[6]\r\nNombre=g\r\nGrados=32768\r\n"
                               "[7]\r\nNombre=h\r\nMax=\xD9\xA3\r\n"
                               "[8]\r\nNombre=i\r\nCifras=2,5\r\n";
    const QString ruta = dir.escribir(QStringLiteral("numeros.vqz"), archivo);
    for (const QLocale& l : {QLocale(QLocale::Spanish, QLocale::Spain), QLocale::c(), QLocale(QLocale::English),
                             QLocale(QLocale::Arabic, QLocale::Egypt), QLocale(QLocale::Persian),
                             QLocale(QLocale::German, QLocale::Switzerland)}) {
        setLocaleNumeros(l);
        compararLecturas(ruta, l.name());
    }
    // Each value of the file alone, so one that stops the heads hides none after it.
    for (const QByteArray& valor : {QByteArray("-0"), QByteArray("0012"), QByteArray("-2147483648"),
                                    QByteArray("1.000"), QByteArray("+4"), QByteArray("-"), QByteArray("12a")}) {
        const QString una = dir.escribir(QStringLiteral("uno.vqz"), "[General]\r\nTipo=Numerico\r\nCabezas=1\r\n"
                                                                    "[0]\r\nNombre=a\r\nMin=" +
                                                                        valor + "\r\n");
        compararLecturas(una, QString::fromLatin1(valor));
    }
}

// Every section and key a file may name, looked up in the bytes and in the INI layer's reading alike.
void compararFuentes(const QByteArray& bytes, const std::string& caso) {
    using Nombre = IniFile::Nombre;
    IniEnBytes enBytes;
    enBytes.cargarBytes(bytes);
    IniFile ini(QString{});
    ini.cargarTexto(decodificarWindows1252(bytes));
    const FuenteIniFile llano(ini);
    const QString secciones[] = {
        QStringLiteral("General"),    QStringLiteral("GENERAL"),    QStringLiteral("0"),
        QStringLiteral("00"),         QStringLiteral("7"),          QStringLiteral("65535"),
        QStringLiteral("65536"),      QStringLiteral("999999999"),  QStringLiteral("1000000000"),
        QStringLiteral("-1"),         QStringLiteral("+1"),         QStringLiteral("\u0661"),
        QStringLiteral("\u00C1rbol"), QStringLiteral("\u00E1RBOL"), QString(),
        QStringLiteral("a b"),        QStringLiteral("a"),          QStringLiteral("x")};
    const QString claves[] = {QStringLiteral("Nombre"),
                              QStringLiteral("nombre"),
                              QStringLiteral("k"),
                              QStringLiteral("K"),
                              QStringLiteral("x"),
                              QStringLiteral("a b"),
                              QStringLiteral("Macro Opci\u00F3n"),
                              QStringLiteral("check"),
                              QStringLiteral(";k"),
                              QStringLiteral("[k]")};
    for (const QString& s : secciones) {
        const Nombre seccion(s);
        ASSERT_EQ(enBytes.seccion(seccion) >= 0, llano.seccion(seccion) >= 0) << caso << " [" << s.toStdString() << "]";
        for (const QString& c : claves) {
            const Nombre clave(c);
            const auto a = enBytes.valor(seccion, clave);
            const auto b = llano.valor(seccion, clave);
            ASSERT_EQ(a.has_value(), b.has_value()) << caso << " [" << s.toStdString() << "] " << c.toStdString();
            if (a && b) {
                EXPECT_EQ(a->texto(), b->texto()) << caso << " [" << s.toStdString() << "] " << c.toStdString();
            }
        }
    }
    for (const int n : {0, 7, 65535, 65536, 999999999}) {
        const TextoNumerado nombre(u"", n);
        EXPECT_EQ(enBytes.seccionNumerada(n), enBytes.seccion(Nombre(nombre.vista()))) << caso << " " << n;
        EXPECT_EQ(llano.seccionNumerada(n), llano.seccion(Nombre(nombre.vista()))) << caso << " " << n;
    }
}

TEST_F(LectorBytes, SectionsAndKeysSplitAsTheIniLayerSplitsThem) {
    const QByteArray casos[] = {
        // numbered sections in every spelling, duplicates of them, the same number spelled otherwise
        "[7]\r\nk=siete\r\n[07]\r\nk=cero siete\r\n[ 7 ]\r\nk=otra\r\n[7]\r\nk=tarde\r\n[65535]\r\nk=max\r\n"
        "[65536]\r\nk=fuera\r\n[999999999]\r\nk=nueve\r\n[1000000000]\r\nk=diez\r\n[-1]\r\nk=neg\r\n[+1]\r\nk=mas\r\n"
        "[\xA0"
        "7]\r\nk=nbsp\r\n[0]\r\n[00]\r\nk=doble\r\n[0]\r\nk=segundo cero\r\n",
        // names folded, blanks and quotes, comments, lines with no key or no value, keys before any section
        "k=antes\r\nx\r\n[\xC1rbol]\r\n  K  =  ' dos '  \r\n;k=comentario\r\n=sin clave\r\nx=\r\nx=segundo\r\n"
        "[General]\r\n\tnombre\t=\t\"a\"\r\nNombre=b\r\nMACRO OPCI\xD3N=3\r\n[k]=no\r\na b = c d \r\n"
        "[a] tras el cierre\r\nk=1\r\n[x\r\nk=sin cierre\r\n[]\r\nk=vacia\r\n",
        // line ends of every kind, a last line without one, a line cut in a CR LF pair
        "[a]\nk=lf\r\r\n[x]\rk=cr\n[General]\r\nk=v\r",
        "[a]\r\nk=v\r\nx=corte a med",
        "[a]",
        "k=v",
        "",
        "[a]\r\n\r\n   \r\n\t\r\nk\r\nk=\"\r\nx='\r\n",
        "[a]\r\nk=''\r\nx=\"'\r\n\"k\"=comillas en la clave\r\n",
    };
    int n = 0;
    for (const QByteArray& bytes : casos) {
        compararFuentes(bytes, "case " + std::to_string(n++));
    }
    // Lines of every length from every place, long ones too, so each crosses any block it is read in.
    for (int relleno = 0; relleno < 140; ++relleno) {
        const QByteArray r(relleno, 'r');
        const QByteArray b(relleno % 7, ' ');
        compararFuentes(";" + r + "\r\n[General]\r\n" + b + "x=" + r + "\r\n" + b + "k" + b + "=" + b + "v" + r + b +
                            "\r\n[7]\r\nNombre=" + r + "\r\n[a]" + b + "\r\n" + b + "k = \"" + r + "\"" + b +
                            "\n[x]\r\nk=" + r + r + r + "",
                        "padding " + std::to_string(relleno));
    }
}

TEST_F(LectorBytes, PositionsReadFromBytesAsFromTheirText) {
    // Decimals at the edge of what a double holds exactly, zeros of either sign, and what is no plain number.
    const char* casos[] = {"0",
                           "-0",
                           "-0.0",
                           "-0,000",
                           "0.1",
                           "0,3",
                           "-12.5",
                           "007.50",
                           "12.",
                           ".5",
                           "-",
                           "",
                           "1.2.3",
                           "1,2.3",
                           "--1",
                           "+4",
                           "1e5",
                           "0x10",
                           " 12",
                           "\xA0"
                           "12",
                           "12\xA0",
                           "999999999999999",
                           "9999999999999999",
                           "99999999.9999999",
                           "9999999.99999999",
                           "0.000000000000001",
                           "0.0000000000000001",
                           "-987654,321",
                           "2.2250738585072014",
                           "9007199254740993",
                           "123456789012345678901234567890"};
    for (const QLocale& l : {QLocale(QLocale::Spanish, QLocale::Spain), QLocale::c()}) {
        setLocaleNumeros(l);
        for (const char* escrito : casos) {
            const QByteArray bytes(escrito);
            const std::optional<double> esperado = NumeroDeProyecto(QStringView(decodificarWindows1252(bytes)));
            const std::optional<double> leido = NumeroDeProyecto(ValorProyecto(QByteArrayView(bytes)));
            ASSERT_EQ(leido.has_value(), esperado.has_value()) << escrito;
            if (esperado) {
                EXPECT_EQ(*leido, *esperado) << escrito;
                EXPECT_EQ(std::signbit(*leido), std::signbit(*esperado)) << escrito;
            }
        }
    }
    // Every decimal of up to four digits, with the separator at each place.
    for (int n = 0; n < 10000; ++n) {
        const QByteArray digitos = QByteArray::number(n);
        for (qsizetype corte = 1; corte < digitos.size(); ++corte) {
            const QByteArray bytes = "-" + digitos.first(corte) + "." + digitos.sliced(corte);
            ASSERT_EQ(NumeroDeProyecto(ValorProyecto(QByteArrayView(bytes))),
                      NumeroDeProyecto(QStringView(decodificarWindows1252(bytes))))
                << bytes.constData();
        }
    }
}

TEST_F(LectorBytes, MarksReadAsTheTextReadsThem) {
    // Long enough for the blocks of sixteen bytes, with an odd part at every place of a block.
    const QString usual = QStringLiteral("|S|N|N|S|S|S|N|S|N|N|S|S|S|N|S|N|N|S|S|S|N|S");
    for (const QString& raro : {QStringLiteral("||"), QStringLiteral("|SS|"), QStringLiteral("|x|"),
                                QStringLiteral("|\u00C9|"), QStringLiteral("|S")}) {
        for (int pos = 0; pos <= usual.size(); ++pos) {
            const QString check = QStringLiteral("antes") + usual.left(pos) + raro + usual.mid(pos);
            const QString ruta =
                dir.escribir(QStringLiteral("m.vqz"),
                             "[General]\r\nTipo=Texto\r\n[Grid]\r\ncheck=" + codificarWindows1252(check) + "\r\n");
            // The plain reading: the part after each "|" past the first is one mark.
            const QStringList partes = check.mid(check.indexOf(u'|') + 1).split(u'|');
            std::vector<MarcaGuardada> esperadas;
            for (const QString& p : partes) {
                esperadas.push_back(p == u"S"   ? MarcaGuardada::Si
                                    : p == u"N" ? MarcaGuardada::No
                                                : MarcaGuardada::Otra);
            }
            ASSERT_EQ(LeerArchivoProyecto(ruta).marcas, esperadas) << check.toStdString();
            ASSERT_EQ(MarcasGuardadas(check), esperadas) << check.toStdString();
        }
    }
    // Past a thousand marks, with an odd part at each place around the five-hundredth and thousandth.
    const QString muchas = usual.repeated(50);
    for (const QString& raro : {QStringLiteral("||"), QStringLiteral("|SS|"), QStringLiteral("|S")}) {
        for (int pos = 990; pos <= 1050; ++pos) {
            for (const int lugar : {pos, pos + 1000}) {
                const QString check = muchas.left(lugar) + raro + muchas.mid(lugar);
                const QStringList partes = check.mid(1).split(u'|');
                std::vector<MarcaGuardada> esperadas;
                for (const QString& p : partes) {
                    esperadas.push_back(p == u"S"   ? MarcaGuardada::Si
                                        : p == u"N" ? MarcaGuardada::No
                                                    : MarcaGuardada::Otra);
                }
                ASSERT_EQ(MarcasGuardadas(QByteArrayView(codificarWindows1252(check))), esperadas) << lugar;
                ASSERT_EQ(MarcasGuardadas(check), esperadas) << lugar;
            }
        }
    }
}

TEST_F(LectorBytes, KeysCompareAsTheIniLayerComparesNames) {
    // Every byte as a one-letter key against names of one letter, and longer keys with accents.
    const QString nombres[] = {QStringLiteral("a"),      QStringLiteral("A"),      QStringLiteral("\u00F3"),
                               QStringLiteral("\u00D3"), QStringLiteral("\u0161"), QStringLiteral("\u0178"),
                               QStringLiteral("\u00FF"), QStringLiteral("\u03BC"), QStringLiteral("k"),
                               QStringLiteral("\u212A"), QStringLiteral("s"),      QStringLiteral("@")};
    for (int b = 0; b < 256; ++b) {
        const QByteArray clave(1, char(b));
        const QString decodificada = decodificarWindows1252(clave);
        for (const QString& nombre : nombres) {
            EXPECT_EQ(ClavePlegadaIgual(clave, nombre), IgualesPlegados(decodificada, nombre)) << b;
        }
        // Only ASCII letters fold to ASCII: a byte beyond it never matches an ASCII name.
        if (b >= 0x80) {
            EXPECT_FALSE(ClavePlegadaIgual(clave, QStringLiteral("a")));
        }
    }
    const std::pair<const char*, QString> largas[] = {
        {"Macro OPCI\xD3N", QStringLiteral("Macro Opci\u00F3n")},
        {"MACRO OPCION", QStringLiteral("Macro Opci\u00F3n")},
        {"fila 12", QStringLiteral("FILA 12")},
        {"fila 12", QStringLiteral("fila 13")},
        {"Nombre", QStringLiteral("Nombr")},
        {"[x]", QStringLiteral("{X}")},
    };
    for (const auto& [clave, nombre] : largas) {
        EXPECT_EQ(ClavePlegadaIgual(QByteArrayView(clave), nombre),
                  IgualesPlegados(decodificarWindows1252(QByteArray(clave)), nombre))
            << clave;
    }
}

TEST_F(LectorBytes, KeysComparedAWordAtATimeAsLetterByLetter) {
    using Nombre = IniFile::Nombre;
    const Nombre nombres[] = {Nombre(u"Max"),
                              Nombre(u"a@[z0 _"),
                              Nombre(u"Despues Macro"),
                              Nombre(u"Macro Incremento"),
                              Nombre(u"Macro Incremento X"),
                              Nombre(u"Macro Opci\u00F3n")};
    const Nombre* punteros[std::size(nombres)];
    for (size_t k = 0; k < std::size(nombres); ++k) {
        punteros[k] = &nombres[k];
    }
    const ClavesSeccion claves(punteros);
    for (size_t k = 0; k < std::size(nombres); ++k) {
        const QByteArray base = codificarWindows1252(nombres[k].texto);
        EXPECT_EQ(claves.deLargo(base.size()) & (1u << k), 1u << k);
        // Every byte at every place, the key followed by the rest of a line as in a file.
        for (qsizetype i = 0; i < base.size(); ++i) {
            for (int b = 0; b < 256; ++b) {
                QByteArray clave = base;
                clave[i] = char(b);
                const QByteArray linea = clave + "=valor de relleno";
                const bool esperado = ClavePlegadaIgual(clave, nombres[k].texto);
                ASSERT_EQ(esperado, IgualesPlegados(decodificarWindows1252(clave), nombres[k].texto)) << k << " " << i;
                if (const std::optional<bool> igual = claves.igualEnPalabras(k, linea.constData())) {
                    ASSERT_EQ(*igual, esperado) << k << " " << i << " " << b;
                }
            }
        }
        // Plain ASCII names of up to sixteen letters go by words; the others letter by letter.
        const bool palabras = base.size() <= 16 && !base.contains('\xF3');
        EXPECT_EQ(claves.igualEnPalabras(k, (base + QByteArray(16, ' ')).constData()).has_value(), palabras) << k;
    }
}
