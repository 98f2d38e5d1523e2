/*
 * Imitates a store whose answers arrive later. Requests gather in `asked` and answers in
 * `replies`, and Pump turns the first into the second and then raises the channels, so no handler
 * runs inside the call that caused it. The ledger is written on each delivery and confirmation,
 * and what it still owes is delivered again by Initialize. Open must come first, since it sets the
 * ledger's path.
 */
#include "desktop/test_store.h"

#include <algorithm>

#include "desktop/host_overlay.h"
#include "engine/core/strings.h"
#include "infrastructure/helpers/json_tool.h"

namespace merrodale {

namespace {

// The last two words count as dollars and cents: "gems.4.99" gives (4 * 100 + 99) / 100 = 4.99,
// and "gems.1.5" gives 1.05. If either is missing or no integer, the fixed price holds.
double PriceOf(std::string_view productId) {
    constexpr double kPriceWithoutSuffix = 4.99;
    const std::vector<std::string_view> words = Split(productId, '.');
    const auto cents = ParseInteger(words.back());
    const auto dollars = words.size() > 1 ? ParseInteger(words[words.size() - 2]) : std::nullopt;
    return dollars && cents ? static_cast<double>(*dollars * 100 + *cents) / 100 : kPriceWithoutSuffix;
}

}  // namespace

void TestStore::Ledger::Entry::Serialize(Archive& archive) {
    ARCHIVE(archive, transactionId, productId);
}

void TestStore::Ledger::Serialize(Archive& archive) {
    ARCHIVE(archive, Transactions, Owed, Paid);
}

void TestStore::Open(const std::filesystem::path& dataFolder) {
    ledgerFile = dataFolder / "test_store.json";
    ledger = {};
    products.clear();
    asked.clear();
    replies.clear();
    if (const auto kept = JsonTool::JsonFileToObject<Ledger>(ledgerFile)) {
        ledger = *kept;
    } else if (std::filesystem::exists(ledgerFile)) {
        LogWarning("The test store cannot read {}, and starts a new ledger", ledgerFile.string());
    }
}

void TestStore::WriteLedger() const {
    if (!JsonTool::ObjectToJsonFile(ledger, ledgerFile))
        LogWarning("The test store could not write {}", ledgerFile.string());
}

void TestStore::Initialize(std::vector<StoreProduct> registered) {
    products = std::move(registered);
    for (StoreProduct& product : products) {
        product.availableToPurchase = true;
        product.localizedPrice = PriceOf(product.id);
        product.localizedPriceString = fmt::format("US${:.2f}", product.localizedPrice);
        product.isoCurrencyCode = "USD";
    }
    RefreshReceipts();
    // Queued ahead of the owed purchases, so the game hears that the store is ready before it gets
    // any of them.
    replies.emplace_back([this] { initialized.Raise(); });
    for (const StorePurchase& purchase : ledger.Owed) {
        replies.emplace_back([this, purchase] { delivered.Raise(purchase); });
    }
}

void TestStore::RefreshReceipts() {
    for (StoreProduct& product : products) {
        // Paid lists consumables as well, but they never show a receipt.
        product.hasReceipt = product.kind != ProductKind::Consumable && std::ranges::count(ledger.Paid, product.id) > 0;
    }
}

const StoreProduct* TestStore::Find(const std::string& productId) const {
    const auto product = std::ranges::find(products, productId, &StoreProduct::id);
    return product == products.end() ? nullptr : &*product;
}

void TestStore::Pump(Node& overlay) {
    // Hold leaves the requests in `asked` for a later Pump; replies already queued still go out
    // below.
    if (answer != StoreAnswer::Hold) {
        for (const std::string& id : std::exchange(asked, {})) {
            if (answer != StoreAnswer::AskPlayer) {
                Settle(id, answer);
                continue;
            }
            const StoreProduct& product = *Find(id);
            ShowStoreSheet(overlay, product.localizedTitle, product.localizedPriceString, [this, id](bool isConfirmed) {
                Settle(id, isConfirmed ? StoreAnswer::Buy : StoreAnswer::Cancel);
            });
        }
    }
    // The list is taken out first, so a reply may queue another one without disturbing this loop.
    // The new one waits for the next Pump.
    for (const auto& reply : std::exchange(replies, {})) {
        reply();
    }
}

void TestStore::Settle(const std::string& productId, StoreAnswer outcome) {
    if (outcome == StoreAnswer::Buy) {
        Deliver(productId);
        return;
    }
    const std::string reason = outcome == StoreAnswer::Cancel ? "UserCancelled" : "PaymentDeclined";
    replies.emplace_back([this, productId, reason] { failed.Raise(productId, reason); });
}

void TestStore::Deliver(const std::string& productId) {
    const StorePurchase purchase{++ledger.Transactions, productId};
    ledger.Owed.push_back({purchase});
    // Paid names each product once, however often it is bought, while Owed has an entry for every
    // transaction.
    if (std::ranges::count(ledger.Paid, productId) == 0) ledger.Paid.push_back(productId);
    // Saved before the game hears of it, so a purchase that is cut off before Confirm is still
    // owed at the next start.
    WriteLedger();
    RefreshReceipts();
    // A game that has not asked yet gets it with the rest of what is owed.
    if (!products.empty()) replies.emplace_back([this, purchase] { delivered.Raise(purchase); });
}

void TestStore::Confirm(const StorePurchase& purchase) {
    // Matched by transaction and not by product, since one product may be owed several times.
    std::erase_if(ledger.Owed, [&](const StorePurchase& owed) { return owed.transactionId == purchase.transactionId; });
    WriteLedger();
}

void TestStore::RestoreTransactions(std::function<void(bool)> onCompleted) {
    // `answer` is read when the reply runs, not when the restore is asked for.
    replies.emplace_back([this, onCompleted] { onCompleted(answer != StoreAnswer::Fail); });
}

}  // namespace merrodale
