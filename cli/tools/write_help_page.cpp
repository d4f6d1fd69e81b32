// Build step: writes the help page, in GBK as the program itself stores it, to the file named on the command
// line, so that it can be installed with the program.
#include <iostream>

#include "app/help_text.h"
#include "core/text/file_io.h"
#include "core/text/gbk.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: write_help_page FILE\n";
        return 2;
    }
    const qorvel::Status written = qorvel::writeFileAtomically(argv[1], qorvel::utf8ToGbk(qorvel::kHelpHtml));
    if (!written) {
        std::cerr << written.error() << "\n";
        return 1;
    }
    return 0;
}
