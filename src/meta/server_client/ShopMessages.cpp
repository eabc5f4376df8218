/*
 * Lists for reflection the fields of the report, purchase and promo-code bodies; a member added to
 * one of these structs needs its own FIELD line here to be described.
 */
#include "meta/server_client/ShopMessages.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(CheatReportRequest) {
    FIELD(TargetId);
    FIELD(Reasons);
    FIELD(Source);
}

DESCRIBE(CheatReportResponse) {
    FIELD(Reports);
}

DESCRIBE(PurchaseVerificationRequest) {
    FIELD(ProductId);
    FIELD(TransactionId);
    FIELD(InGameProductId);
    FIELD(Payload);
    FIELD(ReceiptData);
    FIELD(Platform);
    FIELD(AmazonUserId);
}

DESCRIBE(ValidatePurchaseResponse) {
    FIELD(Suspect);
    FIELD(Error);
}

DESCRIBE(RedeemPromoCodeRequest) {
    FIELD(Code);
}

DESCRIBE(RedeemPromoCodeResponse) {
    FIELD(Success);
    FIELD(Error);
    FIELD(RewardsJson);
    FIELD(PromoName);
}

}
