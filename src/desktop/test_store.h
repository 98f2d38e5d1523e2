#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "commerce/purchases/store.h"

namespace merrodale {

class Node;

enum class StoreAnswer {
    /// Shows a sheet on which the player confirms or cancels.
    AskPlayer,
    Buy,
    Cancel,
    Fail,
    /// Answers nothing until another answer is chosen.
    Hold,
};

/// A store that behaves like a real one and charges nothing. It keeps a ledger in the data folder, so it remembers what
/// is owned for good and delivers again what was never confirmed. A product's price, in US dollars, is the end of its
/// id.
class TestStore final : public Store {
public:
    /// Reads the ledger and forgets the game before.
    void Open(const std::filesystem::path& dataFolder);
    /// Between frames: gives the answers that are due. Its sheet goes under `overlay`.
    void Pump(Node& overlay);
    /// A payment that went through without this game's asking.
    void Deliver(const std::string& productId);
    /// The purchases that were paid for and have not been confirmed.
    int OwedCount() const { return static_cast<int>(ledger.Owed.size()); }

    void Initialize(std::vector<StoreProduct> registered) override;
    const StoreProduct* Find(const std::string& productId) const override;
    void InitiatePurchase(const std::string& productId) override { asked.push_back(productId); }
    void Confirm(const StorePurchase& purchase) override;
    void RestoreTransactions(std::function<void(bool)> onCompleted) override;

    StoreAnswer answer = StoreAnswer::AskPlayer;

private:
    struct Ledger {
        struct Entry : StorePurchase {
            void Serialize(Archive& archive);
        };

        std::int64_t Transactions = 0;
        std::vector<Entry> Owed;
        std::vector<std::string> Paid;

        void Serialize(Archive& archive);
    };

    void Settle(const std::string& productId, StoreAnswer outcome);
    void RefreshReceipts();
    void WriteLedger() const;

    std::filesystem::path ledgerFile;
    Ledger ledger;
    std::vector<StoreProduct> products;
    std::vector<std::string> asked;
    std::vector<std::function<void()>> replies;
};

}  // namespace merrodale
