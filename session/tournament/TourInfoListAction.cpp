/*
 * Unpacks the tournament list message into a client action that owns its own entries. The records
 * of field 4 fill listA and those of field 5 fill listB, each appended in message order, and
 * TournamentGameClient then sets the finished action for the views.
 */
#include "session/tournament/TourInfoListAction.h"

#include "model/FieldReader.h"

SafePtr<TourInfoListAction> TourInfoListAction::fromMessage(const vtl::Message& message) {
    SafePtr<TourInfoListAction> action(new TourInfoListAction);
    FieldReader in(message, "tournament list");
    for (const vtl::Record& record : in.records(4)) {
        FieldReader entry(record, "tournament list entry A");
        EntryA a;
        a.text = entry.wideText(1);
        a.value = entry.uint16(2);
        a.second = entry.uint16(5);
        a.third = entry.uint16(6);
        // The three amounts lie in fields 3, 4 and 7; fields 5 and 6 between them are the 16-bit
        // values read above.
        a.amounts[0] = entry.int64(3);
        a.amounts[1] = entry.int64(4);
        a.amounts[2] = entry.int64(7);
        action->listA.push_back(a);
    }
    for (const vtl::Record& record : in.records(5)) {
        FieldReader entry(record, "tournament list entry B");
        EntryB b;
        b.text = entry.wideText(1);
        b.first = entry.int32(2);
        b.second = entry.int32(3);
        b.otherText = entry.wideText(4);
        b.amount = entry.int64(5);
        action->listB.push_back(b);
    }
    return action;
}
