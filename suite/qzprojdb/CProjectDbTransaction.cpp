/*
 * Holds the project connection and one SQLite transaction together for the life of an object;
 * without a commit the destructor rolls back.
 */
#include "suite/qzprojdb/CProjectDbTransaction.h"

#include <optional>

#include "suite/qzprojdb/detail/project_connection.h"
#include "suite/qztables/CSqliteDataBase.h"

using qzsuite::projdb::ProjectConnection;

struct CProjectDbTransaction::State {
  explicit State(ProjectConnection& connection) : use(connection) {}
  // Declared before tx: members are destroyed in reverse order, so the transaction ends while the
  // connection is still held.
  ProjectConnection::Use use;
  std::optional<CSqliteTransaction> tx;
};

CProjectDbTransaction::CProjectDbTransaction() : state_(std::make_unique<State>(ProjectConnection::Instance())) {
  CSqliteDataBase* db = state_->use.Db();
  if (!db) {
    error_ = L"没有打开的工程";
    return;
  }
  state_->tx.emplace(*db);
  if (!state_->tx->IsActive()) error_ = db->GetLastError();
}

CProjectDbTransaction::~CProjectDbTransaction() { Rollback(); }

bool CProjectDbTransaction::IsActive() const { return state_->tx && state_->tx->IsActive(); }

bool CProjectDbTransaction::Commit() {
  if (!IsActive()) return false;
  if (state_->tx->Commit()) return true;
  // Read before the rollback, which can replace the connection's message.
  error_ = state_->use.Db()->GetLastError();
  state_->tx->Rollback();
  return false;
}

void CProjectDbTransaction::Rollback() {
  if (state_->tx) state_->tx->Rollback();
}
