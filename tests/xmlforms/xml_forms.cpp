// Writes a form of a document to standard output: xml_forms FORM FILE
#include "xmlforms/XmlForms.h"

#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv)
{
    // A wrong argument count lists every form name and exits with 2; other failures exit with 1.
    if (argc != 3) {
        std::cerr << "usage: xml_forms FORM FILE\nforms:";
        for (const std::string_view name : XmlFormNames())
            std::cerr << ' ' << name;
        std::cerr << '\n';
        return 2;
    }
    // Binary mode passes the bytes unchanged, including a byte-order mark and CR LF line ends.
    std::ifstream in(argv[2], std::ios::binary);
    std::ostringstream document;
    document << in.rdbuf();
    try {
        const std::optional<std::string> form = EquivalentForm(document.str(), argv[1]);
        // No value means the name is unknown or the form cannot hold this document.
        if (!form) {
            std::cerr << "xml_forms: no form " << argv[1] << " of " << argv[2] << '\n';
            return 1;
        }
        // The form is written as is, with no newline added.
        std::cout << *form;
    } catch (const std::exception& e) {
        std::cerr << "xml_forms: " << argv[2] << ": " << e.what() << '\n';
        return 1;
    }
    return 0;
}
