#!/usr/bin/env python3
# Turns an X window dump (xwd, TrueColor ZPixmap) into a PNG, with the standard library only.
# Usage: captura.py <dump.xwd> <picture.png>
import struct
import sys
import zlib


def main(origen, destino):
    d = open(origen, 'rb').read()
    h = struct.unpack('>25I', d[:100])
    tam_cabecera, ancho, alto = h[0], h[4], h[5]
    lsb = h[7] == 0
    bits, por_linea, colores = h[11], h[12], h[19]
    if bits not in (24, 32):
        raise SystemExit('captura.py: %d bits per pixel not handled' % bits)
    bpp = bits // 8
    inicio = tam_cabecera + colores * 12
    filas = []
    for y in range(alto):
        linea = d[inicio + y * por_linea: inicio + y * por_linea + ancho * bpp]
        fila = bytearray(b'\0')
        for x in range(ancho):
            p = linea[x * bpp: x * bpp + bpp]
            fila += bytes((p[2], p[1], p[0])) if lsb else p[bpp - 3:]
        filas.append(bytes(fila))

    def trozo(tipo, datos):
        c = struct.pack('>I', len(datos)) + tipo + datos
        return c + struct.pack('>I', zlib.crc32(tipo + datos) & 0xffffffff)

    with open(destino, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n')
        f.write(trozo(b'IHDR', struct.pack('>IIBBBBB', ancho, alto, 8, 2, 0, 0, 0)))
        f.write(trozo(b'IDAT', zlib.compress(b''.join(filas))))
        f.write(trozo(b'IEND', b''))


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2])
