#pragma once

// What the wallet's messages carry.

#include <string>
#include <vector>

namespace merrodale {

class Archive;

struct DataSignature {
    void Serialize(Archive& archive);

    std::string signature;
    bool err = false;
};

struct TransactionResult {
    void Serialize(Archive& archive);

    std::string signature;
    std::string error;
};

struct UriAttribute {
    void Serialize(Archive& archive);

    std::string traitType;
    std::string value;
};

/// An NFT's description, which is kept off the chain.
struct UriData {
    void Serialize(Archive& archive);

    std::string name;
    std::string description;
    std::string symbol;
    std::string image;
    std::string animationUrl;
    std::string externalUrl;
    std::vector<UriAttribute> attributes;
};

/// An NFT's record on the chain.
struct Metadata {
    struct Data {
        void Serialize(Archive& archive);

        std::string name;
        std::string symbol;
        std::string uri;
        int sellerFeeBasisPoints = 0;
        UriData uriData;
    };

    void Serialize(Archive& archive);

    int key = 0;
    std::string updateAuthority;
    std::string mint;
    Data data;
};

}  // namespace merrodale
