/* The installation benchmark's yardstick: the least a program can do to
 * install the archive's members. One 16 KiB buffer, each member located by
 * name, inflated and written with fwrite to a file of the same name in the
 * target folder; no window, no progress, no log, no time stamps.
 *   bare_unzip_loop ARCHIVE TARGET-FOLDER MEMBER...
 * Exits 0 when every member was written whole and its check sum matched. */
#include <minizip/unzip.h>

#include <stdio.h>
#include <string.h>

static char buffer[16384];

static int extract(unzFile archive, const char* member, const char* folder) {
    char path[1024];
    FILE* out;
    int read;
    int ok = 1;
    if (unzLocateFile(archive, member, 2) != UNZ_OK || unzOpenCurrentFile(archive) != UNZ_OK) return 0;
    snprintf(path, sizeof path, "%s\\%s", folder, member);
    out = fopen(path, "wb");
    if (!out) {
        unzCloseCurrentFile(archive);
        return 0;
    }
    while ((read = unzReadCurrentFile(archive, buffer, sizeof buffer)) > 0)
        if (fwrite(buffer, 1, (size_t)read, out) != (size_t)read) ok = 0;
    if (read < 0) ok = 0;
    if (fclose(out) != 0) ok = 0;
    if (unzCloseCurrentFile(archive) != UNZ_OK) ok = 0;
    return ok;
}

int main(int argc, char** argv) {
    unzFile archive;
    int failed = 0;
    int i;
    if (argc < 3) {
        fputs("usage: bare_unzip_loop ARCHIVE TARGET-FOLDER MEMBER...\n", stderr);
        return 2;
    }
    archive = unzOpen64(argv[1]);
    if (!archive) return 1;
    for (i = 3; i < argc; ++i) {
        if (!extract(archive, argv[i], argv[2])) {
            fprintf(stderr, "%s: not extracted\n", argv[i]);
            failed = 1;
        }
    }
    unzClose(archive);
    return failed;
}
