/*
 * Maps the wallet's records to and from an archive, evening out values that come in more than one
 * form and checking numbers that must fit a narrower type.
 */
#include "services/bridges/wallet_records.h"

#include <cstdint>
#include <utility>

#include "engine/core/archive.h"

namespace merrodale {

void DataSignature::Serialize(Archive& archive) {
    ARCHIVE(archive, signature, err);
}

void TransactionResult::Serialize(Archive& archive) {
    ARCHIVE(archive, signature, error);
}

void UriAttribute::Serialize(Archive& archive) {
    archive.Member("trait_type", traitType);
    // Makers of NFTs write a trait as a number as often as a text.
    Json written = value;
    archive.Member("value", written);
    // Text is taken as it is, since dumping it would add quotes. Anything else is kept as its JSON
    // text, so the number 7 becomes "7".
    value = written.IsString() ? written.AsString() : written.Dump();
}

void UriData::Serialize(Archive& archive) {
    ARCHIVE(archive, name, description, symbol, image, attributes);
    archive.Member("animation_url", animationUrl);
    archive.Member("external_url", externalUrl);
}

void Metadata::Data::Serialize(Archive& archive) {
    ARCHIVE(archive, name, symbol, uri, sellerFeeBasisPoints, uriData);
    // The field is a wider int so that a bad number can still be seen here: 40000 squeezed into 16
    // bits would turn into -25536.
    archive.Require(std::in_range<int16_t>(sellerFeeBasisPoints), "sellerFeeBasisPoints must fit 16 bits");
}

void Metadata::Serialize(Archive& archive) {
    ARCHIVE(archive, key, updateAuthority, mint, data);
    // Accepts 0 to 255.
    archive.Require(std::in_range<uint8_t>(key), "key must fit a byte");
}

}  // namespace merrodale
