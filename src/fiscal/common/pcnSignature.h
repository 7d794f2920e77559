#pragma once

#include "fiscal/common/FieldTable.h"

#include <array>
#include <string>


// The summary of a document's XML digital signature.
class TSignature {
public:
    std::u16string URI;  // the signed reference
    std::u16string DigestValue;
    std::u16string SignatureValue;
    std::u16string X509Certificate;

    void Clear();
    void Assign(const TSignature& Source);
};

// Where the signed reference is read from.
enum class TSignatureUri {
    ReferenceUri,       // the attribute "Reference URI="
    UriAfterReference,  // the first "URI=" after the first "Reference"
};

// Reads the four values from the reader's current Grupo: the reference's URI
// attribute and the first DigestValue, SignatureValue and X509Certificate.
// Absent values read as empty text. The document readers set Grupo to the
// whole document first; the event readers cut the "Signature" group.
void ReadSignature(TLeitor& leitor, TSignature& signature, TSignatureUri uri = TSignatureUri::ReferenceUri);

// The four values, for a model's dump; the readers fill them by hand.
inline constexpr auto CamposSignature = std::to_array<FieldEntry<TSignature>>({
    HandField<&TSignature::URI>(u"URI"),
    HandField<&TSignature::DigestValue>(u"DigestValue"),
    HandField<&TSignature::SignatureValue>(u"SignatureValue"),
    HandField<&TSignature::X509Certificate>(u"X509Certificate"),
});
